#pragma once

#include "chat/ImageViewer.h"

// Reaches the pictures and position a viewer keeps to itself.
class ImageViewerProbe
{
public:
    explicit ImageViewerProbe(ImageViewer &viewer) : v(viewer) {}

    // Items without showing the viewer maximized.
    void setItems(const QList<ImageViewer::Item> &items) { v.items = items; }
    QList<ImageViewer::Item> items() const { return v.items; }
    int index() const { return v.index; }
    const QPixmap &pixmap() const { return v.pixmap; }
    const QPixmap &scaled() const { return v.scaled; }

private:
    ImageViewer &v;
};
