/*
 * Encodes pictures as TGA, JPEG or PNG and decodes TGA and JPEG into bytes. The TGA and JPEG
 * writers fetch their rows through textureRow, which applies the row order, while PNG takes the
 * picture as it stands. Writers create the parent directories before opening the file and signal
 * failure with false; readers return an empty Texture. Errors inside libjpeg and libpng jump back
 * to a setjmp point in the calling function, which destroys the library's object and returns, and
 * the file handle closes as it goes out of scope.
 */
#include "art/image_io.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace contentgen::art {

namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

File openFile(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode)); }

// Picture rows in the order they go to the texture.
const Rgba* textureRow(const Image& img, RowOrder order, int row) {
  // In a picture 4 rows high, BottomUp maps texture row 0 to picture row 3. The pointer covers
  // img.width pixels and is valid as long as the picture's storage.
  return &img.at(0, order == RowOrder::TopDown ? row : img.height - 1 - row);
}

// Encodes one row as packets of a header byte and pixels, so no packet crosses a row. The pixels A
// A A B C become 130 A (a run of 3) and 1 B C (2 raw pixels).
void putRleRow(std::vector<uint8_t>& out, const uint8_t* row, int width, int bpp) {
  int i = 0;
  auto same = [&](int a, int b) { return std::equal(row + a * bpp, row + a * bpp + bpp, row + b * bpp); };
  while (i < width) {
    // The count has seven bits in the header and is stored less one, hence the limit of 128.
    int run = 1;
    while (i + run < width && run < 128 && same(i, i + run)) ++run;
    if (run > 1) {
      out.push_back(static_cast<uint8_t>(127 + run));
      out.insert(out.end(), row + i * bpp, row + i * bpp + bpp);
      i += run;
      continue;
    }
    // A raw packet stops before two equal neighbours so that they can open a run: A B C C gives
    // raw A B, then a run of two C. It takes at least one pixel, so the loop advances.
    int raw = 1;
    while (i + raw < width && raw < 128 && !(i + raw + 1 < width && same(i + raw, i + raw + 1))) ++raw;
    out.push_back(static_cast<uint8_t>(raw - 1));
    out.insert(out.end(), row + i * bpp, row + (i + raw) * bpp);
    i += raw;
  }
}

}  // namespace

// A bare file name has no parent and succeeds at once. The error_code overload reports failure
// without throwing, and a directory that already exists is no error.
bool makeParentDirs(const std::string& path) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return !ec;
}

bool writeTga(const std::string& path, const Image& img, RowOrder order, bool alpha, bool rle) {
  const int bpp = alpha ? 4 : 3;
  std::vector<uint8_t> out(18, 0);
  out[2] = rle ? 10 : 2;
  // Sizes are 16-bit with the low byte first: a width of 640 is stored as 0x80, 0x02.
  out[12] = img.width & 0xFF;
  out[13] = img.width >> 8;
  out[14] = img.height & 0xFF;
  out[15] = img.height >> 8;
  out[16] = static_cast<uint8_t>(bpp * 8);
  // The low bits give the number of alpha bits and 0x20 marks the first stored row as the top, so
  // a 32-bit TopDown file has 0x28.
  out[17] = static_cast<uint8_t>((alpha ? 8 : 0) | (order == RowOrder::TopDown ? 0x20 : 0));
  std::vector<uint8_t> row(static_cast<size_t>(img.width) * bpp);
  for (int r = 0; r < img.height; ++r) {
    const Rgba* src = textureRow(img, order, r);
    for (int x = 0; x < img.width; ++x) {
      uint8_t* p = &row[static_cast<size_t>(x) * bpp];
      p[0] = unitToByte(src[x].b);  // TGA stores blue, green, red (, alpha)
      p[1] = unitToByte(src[x].g);
      p[2] = unitToByte(src[x].r);
      if (alpha) p[3] = unitToByte(src[x].a);
    }
    if (rle) putRleRow(out, row.data(), img.width, bpp);
    else out.insert(out.end(), row.begin(), row.end());
  }
  if (!makeParentDirs(path)) return false;
  File f = openFile(path, "wb");
  // False covers both a failed open and a short write.
  return f && std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

namespace {

// mgr has to stay the first member: libjpeg passes back a pointer to it, which jpegFail casts to
// the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. libjpeg expects this function not to
// return, so it jumps.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

bool writeJpeg(const std::string& path, const Image& img, RowOrder order, int quality, bool fullChroma) {
  if (!makeParentDirs(path)) return false;
  File f = openFile(path, "wb");
  if (!f) return false;
  // The JPEG's top row is texture row 0, so rows go out in texture order.
  std::vector<uint8_t> bytes(static_cast<size_t>(img.width) * img.height * 3);
  for (int r = 0; r < img.height; ++r) {
    const Rgba* src = textureRow(img, order, r);
    for (int x = 0; x < img.width; ++x) {
      uint8_t* p = &bytes[(static_cast<size_t>(r) * img.width + x) * 3];
      p[0] = unitToByte(src[x].r);
      p[1] = unitToByte(src[x].g);
      p[2] = unitToByte(src[x].b);
    }
  }
  jpeg_compress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  // An error in the libjpeg calls below resumes here with a non-zero value. cinfo was zeroed, so
  // destroying it works even if its creation failed.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f.get());
  cinfo.image_width = static_cast<JDIMENSION>(img.width);
  cinfo.image_height = static_cast<JDIMENSION>(img.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; they also reset quality and
  // sampling, so those are set after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // The defaults store colour at half resolution in both directions; factors of 1 keep it at full
  // resolution.
  if (fullChroma)
    for (int c = 0; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg advances next_scanline itself, which is what ends the loop.
    JSAMPROW row = &bytes[static_cast<size_t>(cinfo.next_scanline) * img.width * 3];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Flushing here lets a failed write of the last buffered bytes show in the result.
  return std::fflush(f.get()) == 0;
}

bool writePng(const std::string& path, const Image& img) {
  if (!makeParentDirs(path)) return false;
  File f = openFile(path, "wb");
  if (!f) return false;
  // The null handlers select libpng's own, which jump to png_jmpbuf on an error.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Built before setjmp, so that an error jump does not skip the vector's destructor.
  const std::vector<uint8_t> bytes = toBytes(img, 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A low zlib level trades file size for speed; the pixels are lossless at any level.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  for (int y = 0; y < img.height; ++y) png_write_row(png, &bytes[static_cast<size_t>(y) * img.width * 4]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Rows keep the order of the file and the origin bit is not consulted. Types other than 10 are
// read as plain pixels.
Texture readTga(const std::string& path) {
  File f = openFile(path, "rb");
  if (!f) return {};
  uint8_t h[18];
  if (std::fread(h, 1, 18, f.get()) != 18) return {};
  const int type = h[2], w = h[12] | h[13] << 8, ht = h[14] | h[15] << 8, depth = h[16];
  // h[0] is the length of an optional id field between the header and the pixels, which is
  // skipped.
  if (std::fseek(f.get(), 18 + h[0], SEEK_SET) != 0 || (depth != 24 && depth != 32) || w == 0 || ht == 0) return {};
  Texture t{w, ht, depth / 8, {}};
  const size_t total = static_cast<size_t>(w) * ht;
  t.pixels.resize(total * t.channels);
  auto store = [&](size_t i, const uint8_t* p) {
    uint8_t* o = &t.pixels[i * t.channels];
    o[0] = p[2];
    o[1] = p[1];
    o[2] = p[0];
    if (t.channels == 4) o[3] = p[3];
  };
  uint8_t px[4];
  size_t done = 0;
  while (done < total) {
    // Plain files go through the same loop as packets of one raw pixel. In run-length files header
    // 130 means 3 copies of one pixel, and header 1 means 2 raw pixels.
    int count = 1;
    bool run = false;
    if (type == 10) {
      const int header = std::fgetc(f.get());
      if (header < 0) return {};
      run = header >= 128;
      count = run ? header - 127 : header + 1;
    }
    // A packet reaching past the last pixel fails the whole read before anything is stored out of
    // range. Packets may cross rows, since done counts pixels through the picture.
    if (done + count > total) return {};
    for (int k = 0; k < count; ++k) {
      // A run reads its pixel once, and px keeps it for the remaining copies.
      if ((k == 0 || !run) && std::fread(px, 1, t.channels, f.get()) != static_cast<size_t>(t.channels)) return {};
      store(done++, px);
    }
  }
  return t;
}

Texture readJpeg(const std::string& path) {
  File f = openFile(path, "rb");
  if (!f) return {};
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  Texture t;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f.get());
  jpeg_read_header(&cinfo, TRUE);
  // Has to come after the header is read, which picks a default, and before decompression starts.
  // Greyscale files thus also yield three channels.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  // The output size is settled by jpeg_start_decompress, so the buffer is sized after it.
  t.width = static_cast<int>(cinfo.output_width);
  t.height = static_cast<int>(cinfo.output_height);
  t.channels = 3;
  t.pixels.resize(static_cast<size_t>(t.width) * t.height * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = &t.pixels[static_cast<size_t>(cinfo.output_scanline) * t.width * 3];
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return t;
}

// The match covers .tga and .TGA; any other extension goes to the JPEG decoder.
Texture readPicture(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return (ext == ".tga" || ext == ".TGA") ? readTga(path) : readJpeg(path);
}

}  // namespace contentgen::art
