/*
 * Holds two pointer images as text and turns them into pixmaps and cursors on request. Nothing is
 * cached: a call parses the image again, and it needs a running GUI application, as pixmaps do.
 */
#include "mainwindow/CursorImages.h"

// The first string gives width, height, number of colours and characters per pixel. Three colour
// lines and then 21 rows of 12 characters must follow, in agreement with it.
const char *const CursorImages::arrowXpm[] = {
    "12 21 3 1",
    "  c None",
    ". c #000000",
    "+ c #FFFFFF",
    ".           ",
    "..          ",
    ".+.         ",
    ".++.        ",
    ".+++.       ",
    ".++++.      ",
    ".+++++.     ",
    ".++++++.    ",
    ".+++++++.   ",
    ".++++++++.  ",
    ".+++++++++. ",
    ".++++++.....",
    ".+++.++.    ",
    ".++..++.    ",
    ".+.  .++.   ",
    "..   .++.   ",
    ".     .++.  ",
    "      .++.  ",
    "       .++. ",
    "       .++. ",
    "        ..  ",
};

const char *const CursorImages::handXpm[] = {
    "17 22 3 1",
    "  c None",
    ". c #000000",
    "+ c #FFFFFF",
    "     ..          ",
    "    .++.         ",
    "    .++.         ",
    "    .++.         ",
    "    .++.         ",
    "    .++...       ",
    "    .++.++...    ",
    "    .++.++.++..  ",
    "    .++.++.++.+. ",
    "... .++.++.++.++.",
    ".++..++++++++.++.",
    ".+++.+++++++++++.",
    " .++.+++++++++++.",
    "  .+.+++++++++++.",
    "  .+++++++++++++.",
    "   .++++++++++++.",
    "   .+++++++++++. ",
    "    .++++++++++. ",
    "    .++++++++++. ",
    "     .++++++++.  ",
    "     .++++++++.  ",
    "     ..........  ",
};

QPixmap CursorImages::arrowPixmap()
{
    return QPixmap(arrowXpm);
}

QPixmap CursorImages::handPixmap()
{
    return QPixmap(handXpm);
}

QCursor CursorImages::arrow()
{
    // The hot spot is the black pixel in the top left corner.
    return QCursor(arrowPixmap(), 0, 0);
}

QCursor CursorImages::hand()
{
    // Column 5 is the left one of the two black pixels in the top row (columns 5 and 6). Redrawing
    // the finger means moving this point as well.
    return QCursor(handPixmap(), 5, 0);
}
