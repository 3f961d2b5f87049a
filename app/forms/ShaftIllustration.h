#pragma once
// The picture beside the Drilled-Shaft Properties fields: a straight and a belled shaft in soil
// with the dimensions the fields ask for marked (B, Lue, Lle, Bb and the bell angle Ang).
#include <QWidget>

namespace vorlan::app {

class ShaftIllustration : public QWidget {
    Q_OBJECT
public:
    explicit ShaftIllustration(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {240, 221}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorlan::app
