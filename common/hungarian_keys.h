#pragma once

#include <QChar>
#include <QObject>

// The keyboard aid: on an English keyboard the accented Hungarian vowels are
// typed with punctuation and digit keys. Replaces one typed character by its
// letter; any other character stays as it is.
void mapHungarianKey(QChar& typed);

// The key table that the "&Char" button of every exercise window shows.
inline const QString hungarianKeyTable
    = QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// The key table as a screen reader speaks it, the keys by their names.
QString spokenHungarianKeyTable();

// Applies mapHungarianKey to the characters typed into the boxes it is
// installed on, before the box takes them. Pasted text and text the program
// writes never pass through it.
class HungarianKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* box, QEvent* event) override;
};
