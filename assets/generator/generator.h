#pragma once
// The picture generator: each source file registers the pictures it draws,
// and main() writes them all below the output folder.

#include <QImage>
#include <QString>

using DrawFunction = QImage (*)();

// Registers a picture; `path` is relative to the pictures folder,
// e.g. "Form10/Image3.png".
bool registerPicture(const char* path, DrawFunction draw);

#define QVR_PICTURE_CONCAT2(a, b) a##b
#define QVR_PICTURE_CONCAT(a, b) QVR_PICTURE_CONCAT2(a, b)
// REGISTER_PICTURE("Form10/Image3.png", drawSingleFrameSketch);
#define REGISTER_PICTURE(path, fn) \
    static const bool QVR_PICTURE_CONCAT(registered_, __LINE__) = registerPicture(path, fn)
