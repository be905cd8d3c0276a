#pragma once

#include <QString>

// The About window's information message: three paragraphs indented by five
// spaces with a blank line between them, then the indented contact line.
QString aboutInformation(const QString& downloadUrl, const QString& contactEmail);

// The same with the download page and the contact address the program was built with.
QString aboutInformation();
