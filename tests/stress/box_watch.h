#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QMessageBox;

namespace stress {

// While one of the program's message boxes is open, it blocks every window of
// the program: none of them takes input, closes or goes away, and no other
// window opens, until the learner has answered the box. The first message box
// that shows is the one watched; the watch tells when it opens, and what
// breaks while it is open.
class BoxWatch final : public QObject {
    Q_OBJECT
public:
    using Opened = std::function<void(QMessageBox*)>;
    using Broken = std::function<void(const QString&)>;

    BoxWatch(const std::vector<QWidget*>& windows, Opened opened, Broken broken);

    bool seen() const { return !box_.isNull() || closed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool open() const { return box_ && box_->isVisible(); }
    bool watches(const QWidget* window) const;

    std::vector<QPointer<QWidget>> windows_;
    Opened opened_;
    Broken broken_;
    // A plain widget pointer: the box may be half destroyed when it is compared.
    QPointer<QWidget> box_;
    bool closed_ = false;
};

}  // namespace stress
