#pragma once

#include <QString>

#include <string_view>

// Checks of what decoding a picture would cost, made without decoding it: files within the
// size limits whose decoding would still take seconds are told by their structure. Each
// gives the limit broken, or nothing.

// The number of scans (passes over the picture) and of marked segments in a JPEG.
QString jpegWorkProblem(std::string_view bytes);
// What a whole PNG's packed data unpacks to; chunks are taken to be whole (checked before).
QString pngWorkProblem(std::string_view bytes);
