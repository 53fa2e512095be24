// The nine pictures of the textbook, built into the program.
#pragma once

#include "page.h"

#include <QPixmap>
#include <QString>

namespace pictures {

QString name(page::Picture picture);          // "open_books"
QString resourcePath(page::Picture picture);  // where the program holds its file
// The picture, decoded the first time it is asked for and shared by every
// image control that shows it. A GIF gives its first frame.
QPixmap pixmap(page::Picture picture);

} // namespace pictures
