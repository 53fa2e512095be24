#include "drawing.h"

#include <QPainter>

// ---------------------------------------------------------------- Image

Image::Image(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

// ---------------------------------------------------------------- Line

Line::Line(Slope slope, QWidget* parent)
    : QWidget(parent)
    , m_slope(slope)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Line* Line::between(QPoint from, QPoint to)
{
    Slope slope = Slope::Along;
    if (from.x() != to.x() && from.y() != to.y())
        slope = (to.x() - from.x()) * (to.y() - from.y()) > 0 ? Slope::Down : Slope::Up;
    auto* line = new Line(slope);
    line->m_span = QRect(qMin(from.x(), to.x()), qMin(from.y(), to.y()), qMax(1, qAbs(to.x() - from.x())),
                         qMax(1, qAbs(to.y() - from.y())));
    return line;
}

void Line::makeRule(Qt::Orientation orientation)
{
    m_slope = Slope::Along;
    // Its row or column gives it the room across; it asks for none.
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const QRect r = rect();
    switch (m_slope) {
    case Slope::Along:
        // A filled strip one pixel thick rather than a drawn line: at a
        // fractional scale factor a line of a one-pixel box can fall between
        // the screen's pixels, a strip always covers at least one row of them.
        if (r.width() >= r.height())
            painter.fillRect(QRectF(0, 0, r.width(), 1), Qt::black);
        else
            painter.fillRect(QRectF(0, 0, 1, r.height()), Qt::black);
        break;
    case Slope::Down:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case Slope::Up:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(r.bottomLeft(), r.topRight());
        break;
    }
}
