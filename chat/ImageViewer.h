#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// The photos and stickers of one conversation at full size, one at a time, over a
// dark translucent backdrop, with arrow buttons and a "%1 / %2" position line. Asks
// for a full-size file that is not downloaded yet and shows the preview meanwhile.
class ImageViewer : public QWidget
{
    Q_OBJECT
public:
    struct Item
    {
        QString path;        // full-size file; empty while not downloaded
        QPixmap preview;     // shown while the file is missing and previewPath gives no picture; may be null
        int fileId = 0;      // asked for when path gives no picture; 0: nothing to ask for
        QSize size;          // natural size; invalid: the loaded picture's own size
        QString previewPath; // the picture shown while the file is missing, read only when its item is shown
    };

    explicit ImageViewer(QWidget *parent = nullptr);

    void showItems(const QList<Item> &items, int start);
    void go(int i);
    void fileReady(int fileId, const QString &path);
    QRect imageRect() const;
    QRect arrowRect(bool right) const;

Q_SIGNALS:
    void requestFile(int fileId);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class ImageViewerProbe;

    QList<Item> items;
    int index = 0;
    QPixmap pixmap;
    int wheelSum = 0;
    // `pixmap` scaled for its rectangle, kept while neither changes.
    QPixmap scaled;
    qint64 scaledFrom = 0;
};
