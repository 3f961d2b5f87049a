#include "ShaftIllustration.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace vorlan::app {
namespace {

constexpr double kGround = 34; // ground line
constexpr double kHead = 22;   // shaft heads stand a little above the ground
constexpr double kStraightTip = 196;
constexpr double kBellTop = 150;
constexpr double kBellTip = 190;

void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const double size = 5.0;
    QPolygonF head;
    head << tip << tip - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4))
         << tip - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
    painter.drawPolygon(head);
}

// A dimension line with arrows at both ends and its name beside its middle.
void dimension(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF textAt) {
    painter.drawLine(a, b);
    arrowHead(painter, a, b);
    arrowHead(painter, b, a);
    painter.drawText(textAt, name);
}

} // namespace

ShaftIllustration::ShaftIllustration(QWidget* parent) : QWidget(parent) {
    setFixedSize(240, 221);
    setToolTip("Shaft geometry: B, Lue, Lle, Bb and the bell angle Ang");
}

void ShaftIllustration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(250, 247, 238));

    // Soil under the ground line, hatched at the surface.
    painter.fillRect(QRectF(0, kGround, width(), height() - kGround), QColor(226, 214, 186));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(0, kGround), QPointF(width(), kGround));
    painter.setPen(QPen(Qt::black, 1));
    for (double x = 4; x < width(); x += 9)
        painter.drawLine(QPointF(x, kGround), QPointF(x + 6, kGround + 6));

    const QBrush concrete(QColor(150, 150, 150));
    painter.setBrush(concrete);

    // Straight shaft.
    const double straightLeft = 46, straightRight = 76;
    painter.drawRect(
        QRectF(straightLeft, kHead, straightRight - straightLeft, kStraightTip - kHead));

    // Belled shaft: stem, then the bell widening down to its base.
    const double stemLeft = 156, stemRight = 186, baseLeft = 126, baseRight = 216;
    QPolygonF belled;
    belled << QPointF(stemLeft, kHead) << QPointF(stemRight, kHead) << QPointF(stemRight, kBellTop)
           << QPointF(baseRight, kBellTip) << QPointF(baseLeft, kBellTip)
           << QPointF(stemLeft, kBellTop);
    painter.drawPolygon(belled);

    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setBrush(Qt::black);
    painter.setPen(QPen(Qt::black, 1));

    // B across both stems, above the heads.
    dimension(painter, {straightLeft, 12}, {straightRight, 12}, "B", {straightRight + 4, 16});
    dimension(painter, {stemLeft, 12}, {stemRight, 12}, "B", {stemRight + 4, 16});
    // Upper exclusion zone from the ground down, beside each stem.
    dimension(painter, {straightLeft - 10, kGround}, {straightLeft - 10, 74}, "Lue", {6, 58});
    dimension(painter, {stemLeft - 10, kGround}, {stemLeft - 10, 74}, "Lue", {stemLeft - 40, 58});
    // Lower exclusion zone: from the base of a straight shaft, from the top of a bell.
    dimension(painter, {straightRight + 10, 156}, {straightRight + 10, kStraightTip}, "Lle",
              {straightRight + 14, 180});
    dimension(painter, {stemRight + 10, 110}, {stemRight + 10, kBellTop}, "Lle",
              {stemRight + 14, 134});
    // Bell base.
    dimension(painter, {baseLeft, 204}, {baseRight, 204}, "Bb", {166, 217});
    // Bell angle between the vertical and the bell's side.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(stemLeft, kBellTop), QPointF(stemLeft, kBellTip));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const double arcRadius = 20;
    const double bellAngle = std::atan2(stemLeft - baseLeft, kBellTip - kBellTop) * 180.0 / M_PI;
    painter.drawArc(
        QRectF(stemLeft - arcRadius, kBellTop - arcRadius, 2 * arcRadius, 2 * arcRadius), -90 * 16,
        -static_cast<int>(bellAngle * 16));
    painter.drawText(QPointF(stemLeft - 32, kBellTop + 34), "Ang");
}

} // namespace vorlan::app
