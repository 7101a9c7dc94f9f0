/*
 * Builds a Motion JPEG AVI and a 16-bit mono AIFF as byte arrays in memory, and also generates the
 * flame frames and chime samples that can fill them. The containers are assembled from the inside
 * out, because a chunk states its length before its body. AVI fields go through the little-endian
 * writers and AIFF fields through the big-endian ones. Frame size and sample rate are not checked
 * against the data, so the caller must give the same values to the generator and to the container
 * function.
 */
#include "media.h"

#include "paint_kit.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Shifting out single bytes fixes the order in the file whatever the byte order of the machine.
void le16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void le32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void be16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

// Highest byte first: 18 becomes 00 00 00 12 in hex, where le32 would give 12 00 00 00.
void be32(QByteArray &out, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// IEEE 754 80-bit extended precision, as AIFF stores its sample rate.
void extended80(QByteArray &out, double value)
{
    // Zero has no normalised form and is stored as ten zero bytes; negative values are treated the
    // same way.
    if (value <= 0) {
        out.append(QByteArray(10, '\0'));
        return;
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent, fraction in [0.5, 1)
    // Scaling by 2^64 puts the result between 2^63 and 2^64, so the top bit is set. This format
    // stores that leading one explicitly.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));
    // The format counts from 1.x while frexp gives 0.5 to 1, hence the minus one. For 22050 frexp
    // returns exponent 15, so 16397 is written, and the ten bytes begin 40 0D AC 44.
    be16(out, std::uint16_t(16383 + exponent - 1));
    for (int i = 7; i >= 0; --i)
        out.append(char((mantissa >> (8 * i)) & 0xFF));
}

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out(id, 4);
    // The stored length leaves out the padding byte added below. A body of 5 bytes is recorded as
    // 5 but takes 14 bytes with header and padding.
    le32(out, std::uint32_t(body.size()));
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// A list is an ordinary chunk whose body begins with a four-character type, so its length includes
// those four bytes.
QByteArray list(const char *type, const QByteArray &body)
{
    return chunk("LIST", QByteArray(type, 4) + body);
}

} // namespace

// The frames must be complete JPEG images of the given size, and fps must not be zero because it
// is used as a divisor. An empty vector still yields the full header structure, with a frame count
// of zero.
QByteArray motionJpegAvi(const std::vector<QByteArray> &frames, QSize size, int fps)
{
    const auto count = std::uint32_t(frames.size());
    std::uint32_t largest = 0;
    // Readers size their buffers from the largest frame; the 8 added further down covers its chunk
    // header.
    for (const QByteArray &f : frames)
        largest = std::max(largest, std::uint32_t(f.size()));
    const auto width = std::uint32_t(size.width()), height = std::uint32_t(size.height());

    QByteArray avih;
    le32(avih, std::uint32_t(1000000 / fps));  // microseconds per frame
    le32(avih, largest * std::uint32_t(fps));  // max bytes per second
    le32(avih, 0);                             // padding granularity
    le32(avih, 0x10);                          // AVIF_HASINDEX
    le32(avih, count);
    le32(avih, 0);                             // initial frames
    le32(avih, 1);                             // streams
    le32(avih, largest + 8);                   // suggested buffer size
    le32(avih, width);
    le32(avih, height);
    for (int i = 0; i < 4; ++i)
        le32(avih, 0);

    QByteArray strh("vidsMJPG", 8);
    le32(strh, 0);                             // flags
    le16(strh, 0);                             // priority
    le16(strh, 0);                             // language
    le32(strh, 0);                             // initial frames
    le32(strh, 1);                             // scale
    le32(strh, std::uint32_t(fps));            // rate: fps = rate / scale
    le32(strh, 0);                             // start
    le32(strh, count);                         // length in frames
    le32(strh, largest + 8);
    le32(strh, 0xFFFFFFFF);                    // quality: default
    le32(strh, 0);                             // sample size: varies
    // These four 16-bit values are the target rectangle: left, top, right, bottom.
    le16(strh, 0);
    le16(strh, 0);
    le16(strh, std::uint16_t(width));
    le16(strh, std::uint16_t(height));

    QByteArray strf;                           // BITMAPINFOHEADER
    le32(strf, 40);
    le32(strf, width);
    le32(strf, height);
    le16(strf, 1);
    le16(strf, 24);
    strf.append("MJPG", 4);
    le32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i)
        le32(strf, 0);

    // The stream list sits inside the header list, beside the main header, so both lengths are
    // settled before the outer one is written.
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movie;
    QByteArray index;
    std::uint32_t offset = 4; // index offsets count from the 'movi' tag
    for (const QByteArray &f : frames) {
        const QByteArray c = chunk("00dc", f);
        index.append("00dc", 4);
        le32(index, 0x10); // AVIIF_KEYFRAME: every JPEG frame stands alone
        le32(index, offset);
        // The index stores the bare JPEG length, whereas the offset moves on by the whole chunk. A
        // frame of 1001 bytes is listed as 1001 but advances the offset by 1010: 8 for the header
        // and 1 for padding.
        le32(index, std::uint32_t(f.size()));
        movie.append(c);
        offset += std::uint32_t(c.size());
    }

    const QByteArray body = QByteArray("AVI ", 4) + hdrl + list("movi", movie) + chunk("idx1", index);
    QByteArray riff("RIFF", 4);
    // The length counts everything after this field, including the 'AVI ' tag.
    le32(riff, std::uint32_t(body.size()));
    return riff + body;
}

QByteArray aiffMono16(const std::vector<std::int16_t> &samples, int sampleRate)
{
    const auto frames = std::uint32_t(samples.size());
    QByteArray comm("COMM", 4);
    // The 18 is the sum of the fields that follow: 2 + 4 + 2 + 10 bytes. It has to change if a
    // field does.
    be32(comm, 18);
    be16(comm, 1);   // channels
    be32(comm, frames);
    be16(comm, 16);  // bits per sample
    extended80(comm, sampleRate);

    QByteArray ssnd("SSND", 4);
    // The 8 stands for the offset and block size fields. Samples take two bytes each, so the chunk
    // is always even and needs no padding.
    be32(ssnd, 8 + 2 * frames);
    be32(ssnd, 0);   // offset
    be32(ssnd, 0);   // block size
    // The cast keeps the two's complement bits, so -1 is written as FF FF.
    for (std::int16_t s : samples)
        be16(ssnd, std::uint16_t(s));

    QByteArray form("FORM", 4);
    be32(form, std::uint32_t(4 + comm.size() + ssnd.size()));
    form.append("AIFF", 4);
    return form + comm + ssnd;
}

// The motion depends only on the frame number, with no random source, so the same size and count
// give the same pictures. The fire grows with t, which runs from 0 in the first frame to 1 in the
// last.
std::vector<QByteArray> growingFlameFrames(QSize size, int count)
{
    std::vector<QByteArray> frames;
    const double w = size.width(), h = size.height();
    for (int k = 0; k < count; ++k) {
        // A single frame would divide by zero, so it shows the fully grown fire instead.
        const double t = count > 1 ? double(k) / (count - 1) : 1.0;
        QImage img(size, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        fillVertical(p, img.rect(), {{0.0, QColor(10, 8, 16)}, {1.0, QColor(50, 16, 10)}});
        glow(p, QPointF(w / 2, h * 0.85), h * (0.2 + 0.6 * t), QColor(255, 120, 30, int(60 + 100 * t)));
        // Logs.
        p.save();
        p.translate(w / 2, h * 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 52, 30));
        p.rotate(12);
        p.drawRoundedRect(QRectF(-w * 0.28, -5, w * 0.56, 10), 4, 4);
        // Rotations add up: after 12 degrees, turning by -24 leaves the second log at -12,
        // crossing the first.
        p.rotate(-24);
        p.setBrush(QColor(110, 64, 36));
        p.drawRoundedRect(QRectF(-w * 0.28, -5, w * 0.56, 10), 4, 4);
        p.restore();
        // Two sines of unrelated speed keep the flicker from looking regular; together they change
        // the height by at most 13 percent.
        const double flicker = std::sin(k * 1.9) * 0.08 + std::sin(k * 3.7) * 0.05;
        const double sway = std::sin(k * 1.3) * w * 0.03;
        if (t > 0.35) {
            // The side flames grow from nothing once t passes 0.35, so they do not pop in. With 25
            // frames the first is k = 9, where t is 0.375.
            const double side = (t - 0.35) / 0.65;
            drawFlame(p, QPointF(w * 0.36, h * 0.88), w * 0.16 * side, h * 0.4 * side * (1 - flicker), -sway, true);
            drawFlame(p, QPointF(w * 0.64, h * 0.88), w * 0.16 * side, h * 0.36 * side * (1 + flicker), sway, true);
        }
        drawFlame(p, QPointF(w / 2, h * 0.88), w * (0.06 + 0.22 * t), h * (0.08 + 0.62 * t) * (1 + flicker), sway,
                  true);
        // The painter is closed before the image is encoded, so all drawing is complete.
        p.end();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "JPG", 85);
        frames.push_back(jpeg);
    }
    return frames;
}

// Adds the overlapping notes in floating point and converts to integers only at the end, so the
// sum cannot overflow on the way.
std::vector<std::int16_t> chime(int sampleRate, double seconds)
{
    struct Note {
        double start, frequency, level;
    };
    // A rising major arpeggio; each note a bell-like set of decaying partials.
    const Note notes[] = {{0.0, 659.26, 1.0}, {0.16, 830.61, 0.85}, {0.32, 987.77, 0.8}, {0.48, 1318.51, 0.6}};
    struct Partial {
        double ratio, level, decay;
    };
    const Partial partials[] = {{1.0, 1.0, 3.0}, {2.0, 0.35, 5.0}, {2.76, 0.18, 7.5}, {4.07, 0.08, 11.0}};

    const int total = int(sampleRate * seconds);
    std::vector<double> mixdown(std::size_t(std::max(0, total)), 0.0);
    for (const Note &n : notes) {
        const int first = int(n.start * sampleRate);
        for (int i = first; i < total; ++i) {
            const double t = double(i - first) / sampleRate;
            // A rise over 4 ms, about 88 samples at 22050 Hz, avoids a click at the start of each
            // note.
            const double attack = std::min(1.0, t / 0.004);
            double v = 0;
            for (const Partial &pt : partials)
                v += pt.level * std::exp(-pt.decay * t) * std::sin(2 * kPi * n.frequency * pt.ratio * t);
            mixdown[std::size_t(i)] += n.level * attack * v;
        }
    }
    // The tiny starting value prevents division by zero when the mix is silent.
    double peak = 1e-9;
    for (double v : mixdown)
        peak = std::max(peak, std::abs(v));
    const int fade = sampleRate / 10;
    std::vector<std::int16_t> out(mixdown.size());
    for (std::size_t i = 0; i < mixdown.size(); ++i) {
        // Scaling by the measured peak puts the loudest point at 0.6 of full range, about 19660,
        // however many notes are added.
        double v = mixdown[i] / peak * 0.6;
        // The last tenth of a second fades out in a straight line. The final sample has left = 1,
        // so at 22050 Hz it is scaled by 1/2205 and the sound does not end abruptly.
        const int left = total - int(i);
        if (left < fade)
            v *= double(left) / fade;
        out[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return out;
}

} // namespace resgen
