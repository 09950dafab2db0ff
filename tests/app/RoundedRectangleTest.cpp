/*
 * Checks the rounded rectangle item without a window or a scene: setters and hover events go
 * straight to the item, and signal spies count what it announces. Its geometry is checked twice,
 * as the path it would fill, read through an access struct, and as pixels after painting into an
 * image. Each test builds its own item, so no state passes between them.
 */
#include "app/RoundedRectangle.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The outline the item fills, which it keeps to itself.
namespace QQuickItemsCollection {
// Stands in the item's own namespace, outside the anonymous one below, so that a friend
// declaration in the class can name it.
struct RoundedRectangleTestAccess {
    static QPainterPath shape(const RoundedRectangle& item, qreal width, qreal height)
    {
        return item.shape(width, height);
    }
};
} // namespace QQuickItemsCollection

namespace {

using QQuickItemsCollection::RoundedRectangle;

TEST(RoundedRectangle, DefaultsAndSettersSignalOnlyRealChanges)
{
    RoundedRectangle item;
    EXPECT_FALSE(item.isFirst());
    EXPECT_FALSE(item.isLast());
    EXPECT_FALSE(item.selected());
    EXPECT_FALSE(item.hovered());
    EXPECT_EQ(item.color(), QColor("#CCCCCC"));
    EXPECT_DOUBLE_EQ(item.radius(), 3.0);
    EXPECT_TRUE(item.flags() & QQuickItem::ItemHasContents);
    EXPECT_TRUE(item.acceptHoverEvents());
    EXPECT_TRUE(item.antialiasing());

    QSignalSpy radius(&item, &RoundedRectangle::radiusChanged);
    item.setRadius(3.0);
    // The difference is 1e-13; times 1e12 that is 0.1, less than 3.0, so by qFuzzyCompare's rule
    // the two are equal.
    item.setRadius(3.0000000000001); // fuzzy-equal
    EXPECT_EQ(radius.count(), 0);
    item.setRadius(4.0);
    EXPECT_EQ(radius.count(), 1);

    QSignalSpy first(&item, &RoundedRectangle::isFirstChanged);
    QSignalSpy last(&item, &RoundedRectangle::isLastChanged);
    QSignalSpy selected(&item, &RoundedRectangle::selectedChanged);
    QSignalSpy color(&item, &RoundedRectangle::colorChanged);
    item.setFirst(false);
    item.setLast(false);
    item.setSelected(false);
    // The default colour again: hex digits are read without regard to case.
    item.setColor(QColor("#cccccc"));
    // Counts cannot be negative, so a sum of 0 proves that none of the four signalled.
    EXPECT_EQ(first.count() + last.count() + selected.count() + color.count(), 0);
    item.setFirst(true);
    item.setLast(true);
    item.setSelected(true);
    item.setColor(Qt::red);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(last.count(), 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(color.count(), 1);
}

TEST(RoundedRectangle, HoverInAndOutSignalsTwiceAndEndsUnhovered)
{
    RoundedRectangle item;
    QSignalSpy hovered(&item, &RoundedRectangle::hoveredChanged);
    // The second point is the previous position, outside the item. The event is sent directly, so
    // the item needs no size.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 1), QPointF(-1, -1));
    QCoreApplication::sendEvent(&item, &enter);
    EXPECT_TRUE(item.hovered());
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(1, 1));
    QCoreApplication::sendEvent(&item, &leave);
    EXPECT_EQ(hovered.count(), 2);
    EXPECT_FALSE(item.hovered());
}

// Which corners are cut: a point just inside each corner lies outside the outline when that
// corner is rounded.
TEST(RoundedRectangle, FirstAndLastRoundTheirCorners)
{
    struct Case {
        bool first, last;
        bool topRounded, bottomRounded;
    };
    const Case cases[] = {
        {false, false, false, false}, {true, false, true, false}, {false, true, false, true}, {true, true, true, true}};
    const qreal w = 100, h = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "first=" << c.first << " last=" << c.last);
        RoundedRectangle item;
        item.setRadius(6);
        item.setFirst(c.first);
        item.setLast(c.last);
        const QPainterPath path = QQuickItemsCollection::RoundedRectangleTestAccess::shape(item, w, h);
        // With radius 6 the arc's centre is (6, 6). The point is 5.5 away from it on both axes,
        // about 7.8 in all, so a rounded corner leaves it out and a square one holds it.
        EXPECT_EQ(path.contains(QPointF(0.5, 0.5)), !c.topRounded);
        EXPECT_EQ(path.contains(QPointF(w - 0.5, 0.5)), !c.topRounded);
        EXPECT_EQ(path.contains(QPointF(0.5, h - 0.5)), !c.bottomRounded);
        EXPECT_EQ(path.contains(QPointF(w - 0.5, h - 0.5)), !c.bottomRounded);
        EXPECT_TRUE(path.contains(QPointF(w / 2, h / 2)));
        // Rounding takes nothing off the bounds, since the arcs still touch all four edges.
        EXPECT_EQ(path.boundingRect(), QRectF(0, 0, w, h));
    }
}

TEST(RoundedRectangle, PaintFillsWithTheColourWithoutOutline)
{
    RoundedRectangle item;
    item.setWidth(40);
    item.setHeight(20);
    item.setColor(QColor(10, 200, 30));
    item.setFirst(true);
    item.setLast(true);
    item.setRadius(8);
    QImage image(40, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without this the corner's alpha below would mean nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 10), QColor(10, 200, 30));
    // Even this pixel's inner corner (1, 1) is about 9.9 from the arc's centre (8, 8), beyond the
    // radius of 8, so antialiasing leaves no partial alpha here.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corner is cut";
}

} // namespace
