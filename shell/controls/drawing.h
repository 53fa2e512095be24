// Pictures and lines.
#pragma once

#include <QPixmap>
#include <QWidget>

// A picture stretched to the control's size.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(const QPixmap& pixmap, QWidget* parent = nullptr);
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

// A straight black line one pixel wide from one corner of the control's box
// to the other (or along it, where the box is one pixel thin).
class Line : public QWidget {
    Q_OBJECT
public:
    enum class Slope { Along, Down, Up };
    explicit Line(Slope slope = Slope::Along, QWidget* parent = nullptr);

    // The line between two points, in pixels: its slope, and as its box the
    // box of the two ends, at least one pixel thick.
    static Line* between(QPoint from, QPoint to);
    // Where its box stands, by the coordinates its ends were given in.
    QRect span() const { return m_span; }
    // A rule of one pixel across the room of its row or column.
    void makeRule(Qt::Orientation orientation);

    QSize sizeHint() const override { return m_span.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Slope m_slope;
    QRect m_span{0, 0, 1, 1};
};
