/*
 * Paints a filled rectangle with its top corners rounded when it is first and its bottom corners
 * when it is last, so a column of items can look like one rounded block. Setters of painted
 * properties ignore an unchanged value, otherwise signal and schedule a repaint, and paint()
 * builds the outline anew from the current size.
 */
#include "app/RoundedRectangle.h"

#include <QPainter>
#include <QPainterPath>

namespace QQuickItemsCollection {

RoundedRectangle::RoundedRectangle(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    // Qt Quick items get no hover events by default; without this the two hover handlers would not
    // run.
    setAcceptHoverEvents(true);
    setAntialiasing(true);
}

void RoundedRectangle::setFirst(bool value)
{
    if (m_isFirst == value)
        return;
    m_isFirst = value;
    emit isFirstChanged();
    update();
}

void RoundedRectangle::setLast(bool value)
{
    if (m_isLast == value)
        return;
    m_isLast = value;
    emit isLastChanged();
    update();
}

void RoundedRectangle::setSelected(bool value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    emit selectedChanged();
    update();
}

void RoundedRectangle::setColor(const QColor& value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit colorChanged();
    update();
}

void RoundedRectangle::setRadius(double value)
{
    if (qFuzzyCompare(m_radius, value))
        return;
    m_radius = value;
    emit radiusChanged();
    update();
}

void RoundedRectangle::setHovered(bool value)
{
    if (m_hovered == value)
        return;
    // Schedules no repaint itself; the hover handlers do that after calling it.
    m_hovered = value;
    emit hoveredChanged();
}

void RoundedRectangle::hoverEnterEvent(QHoverEvent* event)
{
    QQuickPaintedItem::hoverEnterEvent(event);
    setHovered(true);
    update();
}

void RoundedRectangle::hoverLeaveEvent(QHoverEvent* event)
{
    QQuickPaintedItem::hoverLeaveEvent(event);
    setHovered(false);
    update();
}

QPainterPath RoundedRectangle::shape(qreal w, qreal h) const
{
    const qreal r = m_radius;
    const qreal d = 2 * r;
    QPainterPath path;
    if (!m_isFirst && !m_isLast) {
        path.addRect(0, 0, w, h);
        return path;
    }
    // Clockwise from the top-left corner; a rounded corner is the quarter arc of a d x d square.
    if (m_isFirst) {
        path.moveTo(0, r);
        // Qt counts angles counter-clockwise from three o'clock, so a negative sweep goes
        // clockwise. With a radius of 8 this arc runs from (0, 8) to (8, 0).
        path.arcTo(0, 0, d, d, 180, -90);
        path.lineTo(w - r, 0);
        path.arcTo(w - d, 0, d, d, 90, -90);
    } else {
        path.moveTo(0, 0);
        path.lineTo(w, 0);
    }
    if (m_isLast) {
        // Goes on from wherever the top edge ended. For 100 x 40 and a radius of 8, the right side
        // stops at (100, 32), the arcs end at (92, 40) and (0, 32).
        path.lineTo(w, h - r);
        path.arcTo(w - d, h - d, d, d, 0, -90);
        path.lineTo(r, h);
        path.arcTo(0, h - d, d, d, 270, -90);
    } else {
        path.lineTo(w, h);
        path.lineTo(0, h);
    }
    // Draws the left side back up to the starting point, (0, r) or (0, 0).
    path.closeSubpath();
    return path;
}

void RoundedRectangle::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->fillPath(shape(width(), height()), QBrush(m_color));
}

} // namespace QQuickItemsCollection
