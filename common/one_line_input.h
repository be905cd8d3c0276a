#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a single-line box's text on one line: each line break that a paste
// brings (CR LF, LF or CR) and each tab becomes one blank, which the answer's
// tidying then treats as any other. A typed key never brings one, and text the
// program sets is not validated, so only pasted and dropped text changes.
class OneLineInput : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
