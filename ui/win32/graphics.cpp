#include "graphics.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <cctype>

#include "wide_text.h"

namespace {

BYTE CharsetOf(std::string_view name) {
    if (name == "ANSI_CHARSET") return ANSI_CHARSET;
    if (name == "SHIFTJIS_CHARSET") return SHIFTJIS_CHARSET;
    if (name == "SYMBOL_CHARSET") return SYMBOL_CHARSET;
    if (name == "EASTEUROPE_CHARSET") return EASTEUROPE_CHARSET;
    return DEFAULT_CHARSET;
}

BYTE PitchOf(std::string_view name) {
    if (name == "fpVariable") return VARIABLE_PITCH;
    if (name == "fpFixed") return FIXED_PITCH;
    return DEFAULT_PITCH;
}

BYTE QualityOf(std::string_view name) {
    if (name == "fqDraft") return DRAFT_QUALITY;
    if (name == "fqProof") return PROOF_QUALITY;
    if (name == "fqNonAntialiased") return NONANTIALIASED_QUALITY;
    if (name == "fqAntialiased") return ANTIALIASED_QUALITY;
    if (name == "fqCleartype") return CLEARTYPE_QUALITY;
    return DEFAULT_QUALITY;
}

// Releases a COM interface at the end of a scope.
template <typename Interface>
struct ComPointer {
    Interface* pointer = nullptr;
    ~ComPointer() {
        if (pointer != nullptr) pointer->Release();
    }
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
};

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceInstalled(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

// A face name beginning with "@" (a face's vertical form) falls back to the
// face without it. A face that is not installed is left to the system's
// substitution with any character set, so that the letters are there (a
// Shift-JIS substitute may have no Latin letters at all).
HFONT CreateDescribedFont(const FontDescription& font) {
    std::wstring face = Wide(font.Family);
    BYTE charset = CharsetOf(font.Charset);
    if (face.starts_with(L'@') && !FaceInstalled(face)) face.erase(0, 1);
    if (!FaceInstalled(face)) charset = DEFAULT_CHARSET;
    return CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE,
                       FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       QualityOf(font.Quality), PitchOf(font.Pitch) | FF_DONTCARE, face.c_str());
}

HFONT CreateDefaultControlFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return CreateFontIndirectW(&metrics.lfMessageFont);
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

COLORREF NamedColor(std::string_view name) {
    if (name == "clRed") return RGB(255, 0, 0);
    if (name == "clLime") return RGB(0, 255, 0);
    if (name == "clBlue") return RGB(0, 0, 255);
    if (name == "clWindow") return GetSysColor(COLOR_WINDOW);
    return GetSysColor(COLOR_WINDOWTEXT);
}

std::wstring PictureResourceName(std::string_view picturePath) {
    const auto slash = picturePath.find_last_of('/');
    if (slash != std::string_view::npos) picturePath.remove_prefix(slash + 1);
    std::wstring name;
    for (const char c : picturePath)
        name += c == '.' ? L'_' : static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

HBITMAP DecodePicture(const void* bytes, std::size_t size) {
    ComPointer<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
        return nullptr;
    ComPointer<IStream> stream;
    stream.pointer = SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size));
    if (stream.pointer == nullptr) return nullptr;
    ComPointer<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.pointer, nullptr,
                                                WICDecodeMetadataCacheOnDemand, &decoder)))
        return nullptr;
    ComPointer<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return nullptr;
    ComPointer<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.pointer, GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height))) return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}
