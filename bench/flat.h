// What plain Qt needs to show the same screen: a flat copy of a built
// screen's widget tree, with the same classes, texts, fonts, colours,
// pictures and geometries, placed by hand, with no layouts and no
// connections; and a clock from the start of building a window to its first
// paint.
#pragma once

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace bench {

// One widget of a screen as plain Qt would build it.
struct FlatWidget {
    enum class Kind { Plain, Label, Picture, LineEdit, ComboBox, CheckBox, RadioButton, PushButton, ScrollBar };
    Kind kind = Kind::Plain;
    QString name;
    QRect geometry;
    QFont font;
    QPalette palette;
    bool fill = false;
    bool hidden = false;
    QString styleSheet;
    QString text;
    Qt::TextFormat format = Qt::PlainText;
    bool wrap = false;
    Qt::Alignment alignment;
    QPixmap pixmap;
    QStringList entries;
    bool checked = false;
    int minimum = 0;
    int maximum = 0;
    std::vector<FlatWidget> children;
};

// Reads a built window's widget tree.
FlatWidget describe(const QWidget* window);

// Builds the flat copy, hidden.
QWidget* build(const FlatWidget& window);

// Milliseconds from the call to the end of the window's first paint; the
// window comes from make(), hidden, and is shown here. Where laidOut() is
// given, events are handled on until it holds, and whole gets the
// milliseconds to then. The window is destroyed by the caller's finish().
double timeToFirstPaint(const std::function<QWidget*()>& make, const std::function<void(QWidget*)>& finish,
                        const std::function<bool(QWidget*)>& laidOut = {}, double* whole = nullptr);

} // namespace bench
