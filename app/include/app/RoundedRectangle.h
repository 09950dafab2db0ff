#pragma once
// A filled row of a stacked list or menu: top corners rounded for the first row, bottom corners
// for the last, all four for a row that is both. It reports whether the mouse hovers over it.

#include <QColor>
#include <QQuickPaintedItem>

class QPainterPath;

namespace QQuickItemsCollection {

class RoundedRectangle : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool isFirst READ isFirst WRITE setFirst NOTIFY isFirstChanged)
    Q_PROPERTY(bool isLast READ isLast WRITE setLast NOTIFY isLastChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedRectangle(QQuickItem* parent = nullptr);

    bool isFirst() const { return m_isFirst; }
    bool isLast() const { return m_isLast; }
    bool selected() const { return m_selected; }
    QColor color() const { return m_color; }
    bool hovered() const { return m_hovered; }
    double radius() const { return m_radius; }

    void setFirst(bool value);
    void setLast(bool value);
    void setSelected(bool value);
    void setColor(const QColor& value);
    void setRadius(double value);

    void paint(QPainter* painter) override;

signals:
    void isFirstChanged();
    void isLastChanged();
    void selectedChanged();
    void colorChanged();
    void hoveredChanged();
    void radiusChanged();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    friend struct RoundedRectangleTestAccess;

    /** The outline paint() fills, for a given size. */
    QPainterPath shape(qreal width, qreal height) const;
    void setHovered(bool value);

    bool m_isFirst = false;
    bool m_isLast = false;
    bool m_selected = false;
    QColor m_color = QColor(QStringLiteral("#CCCCCC"));
    bool m_hovered = false;
    double m_radius = 3.0;
};

} // namespace QQuickItemsCollection
