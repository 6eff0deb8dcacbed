#pragma once
// The picture generator: each source file registers the pictures it draws,
// and main() writes them all below the output folder.

#include <QImage>
#include <QPicture>
#include <QString>

using DrawFunction = QImage (*)();
// A drawing kept as painter commands (QPicture), for a copy that the printer
// replays at its own resolution.
using RecordFunction = QPicture (*)();

// Registers a picture; `path` is relative to the pictures folder,
// e.g. "Form10/Image3.png".
bool registerPicture(const char* path, DrawFunction draw);

// Registers a recorded drawing, e.g. "Form4/Image3@print.pic".
bool registerDrawing(const char* path, RecordFunction record);

#define QVR_PICTURE_CONCAT2(a, b) a##b
#define QVR_PICTURE_CONCAT(a, b) QVR_PICTURE_CONCAT2(a, b)
// REGISTER_PICTURE("Form10/Image3.png", drawSingleFrameSketch);
#define REGISTER_PICTURE(path, fn)                                                                           \
    static const bool QVR_PICTURE_CONCAT(registered_, __LINE__) = registerPicture(path, fn)
// REGISTER_DRAWING("Form4/Image3@print.pic", recordFrenchSheet);
#define REGISTER_DRAWING(path, fn)                                                                           \
    static const bool QVR_PICTURE_CONCAT(recorded_, __LINE__) = registerDrawing(path, fn)
