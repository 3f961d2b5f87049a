#pragma once
// The canvas over a QPainter: images, and later the graph window and the printer. Fonts are
// looked up by face with a serif fallback; texts are converted from Windows-1252 here.
#include "Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <map>
#include <tuple>

class QPaintDevice;

namespace vorlan::platform {

class QtCanvas final : public Canvas {
public:
    // Paints on the device until the canvas is destroyed.
    QtCanvas(QPaintDevice& device, int pixelsPerInchX, int pixelsPerInchY);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    bool isActive() const { return painter_.isActive(); }

    void setPen(const Pen& pen) override {
        if (!(pen == pen_)) penApplied_ = false;
        pen_ = pen;
    }
    const Pen& pen() const override { return pen_; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    const Brush& brush() const override { return brush_; }
    void setFont(const Font& font) override;
    const Font& font() const override { return font_; }

    void moveTo(int x, int y) override { current_ = QPoint(x, y); }
    void lineTo(int x, int y) override;
    void rectangle(const Rect& rect) override;
    void fillRect(const Rect& rect) override;
    void polygon(const std::vector<Point>& points) override;
    void textOut(int x, int y, std::string_view text,
                 std::optional<Color> background = std::nullopt) override;
    Size textExtent(std::string_view text) override;
    void setClipRect(const Rect& rect) override;
    void clearClip() override;

    int pixelsPerInchX() const override { return pixelsPerInchX_; }
    int pixelsPerInchY() const override { return pixelsPerInchY_; }

private:
    void applyPen();
    void useCopyMode();
    void applyPolygonBrush();
    const QImage& smallPolygonImage(const std::vector<Point>& points, QPoint& corner);
    void fillWithBrush(const QRect& area);

    QPainter painter_;
    int pixelsPerInchX_;
    int pixelsPerInchY_;
    Pen pen_;
    Brush brush_;
    Font font_;
    QPoint current_;
    bool penApplied_ = false; // the QPainter holds pen_ and its composition mode
    // Curve markers repeat the same few small shapes thousands of times: each shape is drawn
    // once into an image and then copied, which gives the same pixels at a fraction of the cost.
    using PolygonKey =
        std::tuple<std::vector<std::pair<int, int>>, int, int, int, std::uint32_t, std::uint32_t>;
    std::map<PolygonKey, QImage> smallPolygons_;
};

// Windows-1252 bytes (the document's texts) to a QString, and back; characters that code page
// cannot hold become '?'.
QString fromWindows1252(std::string_view text);
std::string toWindows1252(const QString& text);

} // namespace vorlan::platform
