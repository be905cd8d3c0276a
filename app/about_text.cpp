/*
 * Builds the text of the information message, one translated paragraph at a time, and joins the
 * parts with crlf. The overload with arguments does the work; the one without passes it the two
 * values fixed at build time.
 */
#include "app/about_text.h"

#include "build_settings.h"
#include "drills/drill_texts.h"

#include <QCoreApplication>

QString aboutInformation(const QString& downloadUrl, const QString& contactEmail)
{
    const QString indent(5, QLatin1Char(' '));
    const QString first = indent
        + QCoreApplication::translate("AboutText",
            "This program is the first, trial version of one component of a larger multimedia "
            "software package now being developed on the basis of a Hungarian textbook for "
            "foreigners. It follows the textbook's lesson 10.");
    // The address goes in after the translation, so the text that is looked up stays constant and
    // a translation may put %1 where its grammar needs it.
    const QString second = indent
        //: %1 is the address of the download page.
        + QCoreApplication::translate("AboutText",
            "This program, like our other programs, is freeware available on the Internet at "
            "%1. It may be downloaded, copied and passed on freely, provided it is passed on "
            "unchanged and free of charge. It is a small desktop application that needs no "
            "installation of its own and keeps no files.")
              .arg(downloadUrl);
    const QString third = indent
        + QCoreApplication::translate("AboutText",
            "If you have a remark or a suggestion, or if you simply want to tell us that you use "
            "the program, please get in touch:  ");
    const QString contact = QString(49, QLatin1Char(' ')) + contactEmail;
    return first + crlf + crlf + second + crlf + crlf + third + crlf + contact;
}

QString aboutInformation()
{
    // QStringLiteral takes only a string literal, so both settings must be macros that expand to
    // one.
    return aboutInformation(QStringLiteral(VEMSA_DOWNLOAD_URL), QStringLiteral(VEMSA_CONTACT_EMAIL));
}
