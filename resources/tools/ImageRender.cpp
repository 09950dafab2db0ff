// Renders the project's SVG drawings into the raster files the interface names: a PNG of a given
// size, or an animated GIF of the drawing turning through a full circle.
//   tw_image_render <in.svg> <out.png> <width> <height>
//   tw_image_render <in.svg> <out.jpg> <width> <height>      (opaque, on white)
//   tw_image_render <in.svg> <out.gif> <width> <height> <frames> <frame-delay-cs>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QHash>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Turns the drawing by the angle in degrees about the image's centre. The image keeps its size, so
// whatever turns past its edges is cut off.
QImage render(QSvgRenderer& svg, int width, int height, double angle)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painter transforms act on the drawing in reverse order: the centre first moves to the
    // origin, then the turn happens, then it moves back. At 200x100 the point (100, 50) stays put
    // at any angle.
    painter.translate(width / 2.0, height / 2.0);
    painter.rotate(angle);
    painter.translate(-width / 2.0, -height / 2.0);
    svg.render(&painter);
    return image;
}

// GIF has one-bit transparency: index 0 is transparent, indices 1..255 are the 255 most frequent
// colours of the frames (opaque pixels blended onto white).
class GifWriter {
public:
    explicit GifWriter(QFile& file) : m_file(file) {}

    // Needs at least one frame, all of one size, since the first frame's size is written for all
    // of them. The palette comes first because the header holds it and writePixels looks colours
    // up in it.
    bool write(const std::vector<QImage>& frames, int delayCs)
    {
        const int width = frames.front().width();
        const int height = frames.front().height();
        buildPalette(frames);
        put("GIF89a");
        word(width);
        word(height);
        byte(0xF7); // global table of 256 colours
        byte(0);
        byte(0);
        for (QRgb colour : m_palette) {
            byte(qRed(colour));
            byte(qGreen(colour));
            byte(qBlue(colour));
        }
        // Loop forever.
        put("\x21\xFF\x0BNETSCAPE2.0\x03\x01");
        // put measures its text with strlen, so zero bytes can't be part of the string. The loop
        // count of zero and the closing zero are written on their own.
        word(0);
        byte(0);
        for (const QImage& frame : frames) {
            put("\x21\xF9\x04");
            // 0x09 is disposal method 2 shifted left by two, plus the transparency bit. Without
            // the disposal, earlier frames would show through the transparent pixels of later
            // ones.
            byte(0x09); // restore to background, transparent index present
            word(delayCs);
            byte(0);
            byte(0);
            byte(0x2C);
            word(0);
            word(0);
            word(width);
            word(height);
            byte(0);
            writePixels(frame);
        }
        byte(0x3B);
        return m_file.error() == QFile::NoError;
    }

private:
    // Blends one pixel onto white by its alpha: black at alpha 128 gives (0 + 255 * 127) / 255 =
    // 127, a mid grey.
    static QRgb flatten(QRgb pixel)
    {
        const int a = qAlpha(pixel);
        auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
        return qRgb(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)));
    }

    // Counts colours over all frames, as they share one table. The alpha limit of 32 must match
    // the one in indexOf.
    void buildPalette(const std::vector<QImage>& frames)
    {
        QHash<QRgb, int> counts;
        for (const QImage& frame : frames)
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    if (qAlpha(frame.pixel(x, y)) >= 32)
                        ++counts[flatten(frame.pixel(x, y))];
        std::vector<std::pair<int, QRgb>> byCount;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            byCount.emplace_back(it.value(), it.key());
        std::sort(byCount.begin(), byCount.end(), [](auto& a, auto& b) { return a.first > b.first; });
        // Slots left over stay white, and slot 0 is kept for transparency, so the colours start at
        // index 1.
        m_palette.assign(256, qRgb(255, 255, 255));
        for (size_t i = 0; i < byCount.size() && i < 255; ++i)
            m_palette[i + 1] = byCount[i].second;
    }

    // Finds the nearest palette colour by squared distance. The search starts at 1, so a visible
    // pixel can't land on the transparent index. On a tie the lower index wins.
    int indexOf(QRgb pixel) const
    {
        if (qAlpha(pixel) < 32)
            return 0;
        const QRgb flat = flatten(pixel);
        int best = 1;
        int bestDistance = INT32_MAX;
        for (int i = 1; i < 256; ++i) {
            const int dr = qRed(flat) - qRed(m_palette[i]);
            const int dg = qGreen(flat) - qGreen(m_palette[i]);
            const int db = qBlue(flat) - qBlue(m_palette[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

    // LZW data that never grows its table: a clear code before the table would reach 9-bit
    // limits keeps every code 9 bits wide, which any decoder reads.
    void writePixels(const QImage& frame)
    {
        byte(8);
        std::vector<uint8_t> packed;
        uint32_t bits = 0;
        int bitCount = 0;
        // Packs codes low bits first. After the opening 256, one byte of 0 is out and a single 1
        // bit waits; a following 5 makes 1 + (5 << 1) = 11, the next byte.
        auto code = [&](int value) {
            bits |= uint32_t(value) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                packed.push_back(uint8_t(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        const int clear = 256;
        const int end = 257;
        int sinceClear = 0;
        code(clear);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // A decoder adds one entry per code after the first, so 254 pixels fill 258 to
                // 510. One more pixel would fill 511, and decoders would then expect 10-bit codes.
                if (sinceClear == 254) {
                    code(clear);
                    sinceClear = 0;
                }
                code(indexOf(frame.pixel(x, y)));
                ++sinceClear;
            }
        }
        code(end);
        if (bitCount > 0)
            packed.push_back(uint8_t(bits & 0xFF));
        // Data goes out in blocks led by a length byte, hence at most 255 each: 600 bytes become
        // 255, 255 and 90. A zero length ends them.
        for (size_t i = 0; i < packed.size(); i += 255) {
            const size_t n = std::min<size_t>(255, packed.size() - i);
            byte(int(n));
            m_file.write(reinterpret_cast<const char*>(packed.data() + i), qint64(n));
        }
        byte(0);
    }

    void put(const char* text) { m_file.write(text, qint64(std::strlen(text))); }
    void byte(int value)
    {
        const char c = char(value & 0xFF);
        m_file.write(&c, 1);
    }
    // Low byte first, as GIF requires: 300 is written as 0x2C, 0x01.
    void word(int value)
    {
        byte(value);
        byte(value >> 8);
    }

    QFile& m_file;
    std::vector<QRgb> m_palette;
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin when constructed. With
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr, "usage: %s in.svg out.png|out.jpg|out.gif width height [frames delay-cs]\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    // atoi gives 0 for text that isn't a number, so that is refused here too.
    if (!svg.isValid() || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        std::fprintf(stderr, "cannot render %s at %dx%d\n", argv[1], width, height);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (argc == 5 && out.endsWith(QLatin1String(".jpg"))) {
        // JPEG has no transparency: the drawing goes onto the white of the pages.
        QImage opaque(width, height, QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, render(svg, width, height, 0));
        painter.end();
        return opaque.save(out, "JPEG", 92) ? 0 : 1;
    }
    if (argc == 5)
        return render(svg, width, height, 0).save(out, "PNG") ? 0 : 1;

    const int frameCount = std::atoi(argv[5]);
    const int delay = std::atoi(argv[6]);
    if (frameCount <= 0 || frameCount > 360 || delay <= 0) {
        std::fprintf(stderr, "bad frame count or delay\n");
        return 1;
    }
    std::vector<QImage> frames;
    // The full turn itself is left out, as it would repeat the first frame: four frames stand at
    // 0, 90, 180 and 270 degrees.
    for (int i = 0; i < frameCount; ++i)
        frames.push_back(render(svg, width, height, 360.0 * i / frameCount));
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    return GifWriter(file).write(frames, delay) ? 0 : 1;
}
