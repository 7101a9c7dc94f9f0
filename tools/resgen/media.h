// The sample video and the splash sound, written byte by byte so the build
// needs no media encoder.
#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <vector>

namespace resgen {

// RIFF 'AVI ' with a single Motion-JPEG video stream and an idx1 index.
QByteArray motionJpegAvi(const std::vector<QByteArray> &jpegFrames, QSize frameSize, int framesPerSecond);

// AIFF, one channel of 16-bit big-endian PCM.
QByteArray aiffMono16(const std::vector<std::int16_t> &samples, int sampleRate);

// Frames of a small fire that grows from a spark, as JPEG data.
std::vector<QByteArray> growingFlameFrames(QSize frameSize, int count);

// A short, soft three-note chime.
std::vector<std::int16_t> chime(int sampleRate, double seconds);

} // namespace resgen
