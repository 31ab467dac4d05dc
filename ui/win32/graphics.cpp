// SPDX-License-Identifier: MIT
#include "graphics.h"

#include <shlwapi.h>
#include <wincodec.h>

#include "font_faces.h"
#include "wide_text.h"

namespace kalkulacka {

namespace {

// Default, and any value not listed, falls through to DEFAULT_CHARSET.
BYTE CharsetOf(FontCharset charset) {
    switch (charset) {
        case FontCharset::Ansi:
            return ANSI_CHARSET;
        case FontCharset::ShiftJis:
            return SHIFTJIS_CHARSET;
        case FontCharset::Symbol:
            return SYMBOL_CHARSET;
        case FontCharset::EastEurope:
            return EASTEUROPE_CHARSET;
        case FontCharset::Default:
            break;
    }
    return DEFAULT_CHARSET;
}

// As with the character set, Default ends at DEFAULT_PITCH.
BYTE PitchOf(FontPitch pitch) {
    switch (pitch) {
        case FontPitch::Variable:
            return VARIABLE_PITCH;
        case FontPitch::Fixed:
            return FIXED_PITCH;
        case FontPitch::Default:
            break;
    }
    return DEFAULT_PITCH;
}

// Default ends at DEFAULT_QUALITY.
BYTE QualityOf(FontQuality quality) {
    switch (quality) {
        case FontQuality::Draft:
            return DRAFT_QUALITY;
        case FontQuality::Proof:
            return PROOF_QUALITY;
        case FontQuality::NonAntialiased:
            return NONANTIALIASED_QUALITY;
        case FontQuality::Antialiased:
            return ANTIALIASED_QUALITY;
        case FontQuality::Cleartype:
            return CLEARTYPE_QUALITY;
        case FontQuality::Default:
            break;
    }
    return DEFAULT_QUALITY;
}

// Releases a COM interface at the end of a scope.
template <typename Interface>
struct ComPointer {
    // Move-only, so one holder alone releases a given interface; returning a holder from a
    // function moves it.
    Interface* pointer = nullptr;
    ComPointer() = default;
    ComPointer(ComPointer&& other) noexcept : pointer(other.pointer) { other.pointer = nullptr; }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer() {
        if (pointer != nullptr) pointer->Release();
    }
    // Gives the raw pointer's address for out-parameters. It does not release what is held, and
    // here it is applied only to empty holders.
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
};

// Any face found sets the flag; returning 0 stops the enumeration there.
int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceInstalled(const std::wstring& face) {
    LOGFONTW wanted{};
    // DEFAULT_CHARSET enumerates the face in every character set.
    wanted.lfCharSet = DEFAULT_CHARSET;
    // LF_FACESIZE counts the terminating zero, so a name of 32 or more letters never matches. The
    // zeroed LOGFONTW supplies the terminator after the copy.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

HFONT CreateDescribedFont(const FontDescription& font) {
    // The charset chosen also depends on whether the face asked for is installed.
    const auto installed = [](std::string_view face) { return FaceInstalled(Wide(face)); };
    const std::string asked = FaceToAskFor(font.Face, installed);
    const BYTE charset = CharsetOf(CharsetToAskFor(font, asked, installed(asked)));
    // The stored height is passed as it is, so a negative one asks for character height; width 0
    // keeps the face's proportions. The caller owns the font.
    return CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE,
                       FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       QualityOf(font.Quality), PitchOf(font.Pitch) | FF_DONTCARE,
                       Wide(asked).c_str());
}

HFONT CreateDefaultControlFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The system's message font, or the stock GUI font when the metrics cannot be read.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return CreateFontIndirectW(&metrics.lfMessageFont);
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

COLORREF ColourOf(std::optional<NamedColour> colour) {
    const RgbColour value = DesignedValueOf(colour.value_or(NamedColour::clDefault));
    return RGB(value.Red, value.Green, value.Blue);
}

namespace {

// The picture's pixels as 32-bit BGR, whatever its format; nullptr when
// it cannot be read.
ComPointer<IWICFormatConverter> PixelsOf(std::string_view bytes, IWICImagingFactory* factory) {
    // Each failed step returns an empty holder, and the other holders release the stream, decoder
    // and frame as the function returns. Only frame 0 is read, and the converter turns any pixel
    // format into 32-bit BGR.
    ComPointer<IWICFormatConverter> none;
    ComPointer<IStream> stream;
    stream.pointer = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                       static_cast<UINT>(bytes.size()));
    if (stream.pointer == nullptr) return none;
    ComPointer<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.pointer, nullptr,
                                                WICDecodeMetadataCacheOnDemand, &decoder)))
        return none;
    ComPointer<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return none;
    ComPointer<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.pointer, GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return none;
    return converter;
}

// The part's pixels copied into a new top-down 32-bit DIB section, or nullptr.
HBITMAP CopyPart(IWICBitmapSource* pixels, const Box& part) {
    // At 4 bytes a pixel, the stride is always DWORD-aligned, as a DIB's rows must be. The buffer
    // given to CopyPixels is stride times height; on a failed copy, the section is deleted.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = part.Width;
    info.bmiHeader.biHeight = -part.Height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    const UINT stride = static_cast<UINT>(part.Width) * 4;
    const WICRect rectangle{part.Left, part.Top, part.Width, part.Height};
    if (FAILED(pixels->CopyPixels(&rectangle, stride, stride * static_cast<UINT>(part.Height),
                                  static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

// Only the part is asked of the codec (CopyPixels with a rectangle): WIC lets
// a codec decode no more than the rectangle. Wine's JPEG and PNG codecs decode
// the whole frame when the decoder is created; there the part saves the
// conversion to 32 bits and the memory of the rest.
DecodedPicture DecodePicture(std::string_view bytes, const std::function<Box(Extent)>& choosePart) {
    // CoCreateInstance fails unless COM is initialized on the calling thread, and then an empty
    // result comes back.
    DecodedPicture decoded;
    ComPointer<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
        return decoded;
    const ComPointer<IWICFormatConverter> pixels = PixelsOf(bytes, factory.pointer);
    UINT width = 0;
    UINT height = 0;
    if (pixels.pointer == nullptr || FAILED(pixels->GetSize(&width, &height))) return decoded;
    // Size is set before the part is chosen, so it is known even when no bitmap results.
    decoded.Size = {static_cast<int>(width), static_cast<int>(height)};
    const Box whole{0, 0, decoded.Size.Width, decoded.Size.Height};
    // For an 800 by 600 picture and a chosen box at 600, 400 of 400 by 400, the part kept is 600,
    // 400 of 200 by 200.
    const Box part = choosePart ? Intersection(choosePart(decoded.Size), whole) : whole;
    if (IsEmpty(part)) return decoded;
    decoded.Bitmap = CopyPart(pixels.pointer, part);
    // Part stays empty unless the copy succeeded.
    if (decoded.Bitmap != nullptr) decoded.Part = part;
    return decoded;
}

}  // namespace kalkulacka
