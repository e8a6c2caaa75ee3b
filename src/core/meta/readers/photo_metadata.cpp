// Photo metadata through Exiv2.
#include "core/meta/readers/readers.h"

#include <exiv2/exiv2.hpp>

#include <string_view>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// Reads `count` digits at `at`, or -1.
int digits_at(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Microseconds of a decimal fraction's digits ("5" is 500000); extra digits are cut.
int fraction_microseconds(std::string_view digits)
{
    int value = 0;
    int scale = 100000;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

bool plausible(const TakenTime& t)
{
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0
        && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60;
}

// "YYYY:MM:DD HH:MM:SS", as EXIF writes it (blank or zero dates are unset).
std::optional<TakenTime> parse_exif_date(std::string_view text)
{
    if (text.size() < 19 || text[4] != ':' || text[7] != ':' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const TakenTime t {digits_at(text, 0, 4), digits_at(text, 5, 2), digits_at(text, 8, 2),
        digits_at(text, 11, 2), digits_at(text, 14, 2), digits_at(text, 17, 2)};
    return plausible(t) ? std::optional(t) : std::nullopt;
}

// "YYYY-MM-DD", optionally "THH:MM", ":SS", ".fraction" and a zone, as XMP writes it.
std::optional<TakenTime> parse_xmp_date(std::string_view text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    TakenTime t {digits_at(text, 0, 4), digits_at(text, 5, 2), digits_at(text, 8, 2)};
    if (text.size() >= 16 && text[10] == 'T' && text[13] == ':') {
        t.hour = digits_at(text, 11, 2);
        t.minute = digits_at(text, 14, 2);
        if (text.size() >= 19 && text[16] == ':') {
            t.second = digits_at(text, 17, 2);
            if (text.size() > 20 && text[19] == '.')
                t.microseconds = fraction_microseconds(text.substr(20));
        }
    }
    return plausible(t) ? std::optional(t) : std::nullopt;
}

std::string exif_text(const Exiv2::ExifData& exif, const char* key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() ? std::string() : it->toString();
}

std::string xmp_text(const Exiv2::XmpData& xmp, const char* key)
{
    const auto it = xmp.findKey(Exiv2::XmpKey(key));
    return it == xmp.end() ? std::string() : it->toString();
}

QString trimmed(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

std::optional<TakenTime> taken_time(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp)
{
    struct ExifSource {
        const char* date;
        const char* subseconds;
    };
    for (const ExifSource& source :
        {ExifSource {"Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal"},
            ExifSource {"Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized"}}) {
        if (auto taken = parse_exif_date(exif_text(exif, source.date))) {
            const std::string subseconds = trimmed(exif_text(exif, source.subseconds)).toStdString();
            taken->microseconds = fraction_microseconds(subseconds);
            return taken;
        }
    }
    for (const char* key : {"Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"}) {
        if (auto taken = parse_xmp_date(xmp_text(xmp, key)))
            return taken;
    }
    return std::nullopt;
}

QString lens_of(const Exiv2::ExifData& exif)
{
    const QString model = trimmed(exif_text(exif, "Exif.Photo.LensModel"));
    if (!model.isEmpty())
        return model;
    // The maker notes' lens, interpreted by the library.
    const auto it = Exiv2::lensName(exif);
    return it == exif.end() ? QString() : trimmed(it->print(&exif));
}

int dimension(int from_image, const Exiv2::ExifData& exif, const char* key)
{
    if (from_image > 0)
        return from_image;
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() || it->count() == 0 ? 0 : int(it->toLong());
}

} // namespace

PhotoMetadata read_photo_metadata(const QByteArray& path)
{
    try {
        const auto image = Exiv2::ImageFactory::open(path.toStdString(), false);
        if (!image.get())
            return {};
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        PhotoMetadata out;
        out.taken = taken_time(exif, image->xmpData());
        out.make = trimmed(exif_text(exif, "Exif.Image.Make"));
        out.model = trimmed(exif_text(exif, "Exif.Image.Model"));
        out.lens = lens_of(exif);
        out.width = dimension(image->pixelWidth(), exif, "Exif.Photo.PixelXDimension");
        out.height = dimension(image->pixelHeight(), exif, "Exif.Photo.PixelYDimension");
        return out;
    } catch (const Exiv2::AnyError& error) {
        // Most files of a folder are no images at all (or too short to be
        // one); only damage is worth a record.
        const int code = error.code();
        if (code != Exiv2::kerFileContainsUnknownImageType && code != Exiv2::kerInputDataReadFailed)
            report_to_program(LibraryMessageLevel::Warning,
                u"Exiv2: "_s + QString::fromLocal8Bit(path) + u": "_s + QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        report_to_program(LibraryMessageLevel::Error,
            u"Exiv2: "_s + QString::fromLocal8Bit(path) + u": "_s + QString::fromUtf8(error.what()));
    }
    return {};
}

} // namespace quorlin
