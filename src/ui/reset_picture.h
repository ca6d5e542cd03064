// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image2: the small picture beside the allocation fields that puts every allocation back to 0.
// It takes a click like a button without taking the focus, and the keyboard too (Space) once
// reached with Tab.
#include <QAbstractButton>
#include <QImage>

namespace vsc::ui {

class ResetPicture : public QAbstractButton {
    Q_OBJECT
public:
    explicit ResetPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {33, 41}; }
    // The picture drawn larger by this factor, smoothly.
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    double scale_ = 1;
};

} // namespace vsc::ui
