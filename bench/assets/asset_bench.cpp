// Decoding and uploading the game's kinds of art: a 1024x1024 JPEG, a 512x512 run-length TGA
// and an MD2 model of 2000 triangles, each through the same calls start-up makes, plus the
// decode and the mipmap build alone to show where the time goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "assets/jpeg_decoder.h"
#include "assets/md2_model.h"
#include "assets/texture.h"
#include "assets/tga_decoder.h"
#include "platform/data_files.h"
#include "platform/display.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A picture with smooth shading and some detail, like painted game art.
Bytes paintedRgb(int width, int height) {
  // Reserving the full size, three bytes a pixel, avoids regrowing in the loop. That is 3,145,728
  // bytes for 1024 x 1024.
  Bytes rgb;
  rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double wave = std::sin(x * 0.031) * std::cos(y * 0.027);
      // The wave lies between -1 and 1 and the masked product between 0 and 15, so red stays
      // within 27 to 242. The product term is what gives the picture its fine grain.
      rgb.push_back(static_cast<unsigned char>(127 + 100 * wave + ((x * y) & 15)));
      // Division binds tighter than the mask. At 1024 x 1024 the largest sum is 2046, and 2046 / 8
      // = 255, so the gradient crosses the whole picture without wrapping.
      rgb.push_back(static_cast<unsigned char>((x + y) / 8 & 255));
      rgb.push_back(static_cast<unsigned char>(200 - 80 * wave));
    }
  }
  return rgb;
}

Bytes encodeJpeg(const Bytes& rgb, int width, int height) {
  // libjpeg needs its calls in this order: the error handler before the compressor is created, the
  // size and colour space before the defaults that depend on them, and the quality after the
  // defaults, which would otherwise reset it.
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Starting from a null buffer and a zero size makes jpeg_mem_dest allocate the output itself and
  // grow it as needed.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The cast is needed because JSAMPROW points to non-const samples; the compressor only reads
    // them. next_scanline is advanced by jpeg_write_scanlines, so it both picks the row and ends
    // the loop.
    JSAMPROW row = const_cast<unsigned char*>(&rgb[std::size_t(info.next_scanline) * std::size_t(width) * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the last data and stores the final buffer address and size, so the copy has
  // to come after it. Destroying the compressor leaves the buffer to the caller, hence the
  // separate free.
  jpeg_finish_compress(&info);
  Bytes file(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
}

// 24-bit run-length TGA: runs where neighbours repeat, raw packets elsewhere.
Bytes encodeRunLengthTga(const Bytes& rgb, int width, int height) {
  // The header is 18 bytes, and those not set below stay zero, so there is no picture ID or colour
  // map. Type 10 is run-length true colour. Width and height are stored low byte first: 512
  // becomes 0, 2.
  Bytes file(18, 0);
  file[2] = 10;
  file[12] = static_cast<unsigned char>(width & 0xFF);
  file[13] = static_cast<unsigned char>(width >> 8);
  file[14] = static_cast<unsigned char>(height & 0xFF);
  file[15] = static_cast<unsigned char>(height >> 8);
  file[16] = 24;
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  // Pixel a must not be the last one, because &rgb[3 * a + 3] would then index past the end. Both
  // loops below test that a later pixel exists before they call this.
  auto same = [&](std::size_t a, std::size_t b) { return std::equal(&rgb[3 * a], &rgb[3 * a + 3], &rgb[3 * b]); };
  // TGA stores blue, green, red, so the three bytes are swapped round here.
  auto pushPixel = [&](std::size_t i) { file.insert(file.end(), {rgb[3 * i + 2], rgb[3 * i + 1], rgb[3 * i]}); };
  // Each pass writes one packet and moves i past the pixels it covers. Pixels are treated as one
  // long sequence, so a packet may run over the end of a row.
  for (std::size_t i = 0; i < pixels;) {
    std::size_t run = 1;
    while (i + run < pixels && run < 128 && same(i, i + run)) ++run;
    if (run > 1) {
      // The high bit marks a run and the low seven bits hold its length minus one, which is why
      // runs stop at 128. A run of 2 gives 129 and a run of 128 gives 255. One pixel follows for
      // the whole run.
      file.push_back(static_cast<unsigned char>(127 + run));
      pushPixel(i);
      i += run;
      continue;
    }
    // Pixel i is already known not to start a run, so the raw packet holds at least one pixel. It
    // stops in front of the next equal pair: for A B C C it takes A and B, and the following pass
    // writes C C as a run.
    std::size_t raw = 1;
    while (i + raw < pixels && raw < 128 && !(i + raw + 1 < pixels && same(i + raw, i + raw + 1))) ++raw;
    // With at most 128 pixels the header is 0 to 127, leaving the high bit clear, which marks a
    // raw packet.
    file.push_back(static_cast<unsigned char>(raw - 1));
    for (std::size_t k = 0; k < raw; ++k) pushPixel(i + k);
    i += raw;
  }
  return file;
}

// A TGA picture with flat areas, as sprites and overlays have.
Bytes spriteRgb(int width, int height) {
  Bytes rgb = paintedRgb(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t pixel = std::size_t(y) * std::size_t(width) + std::size_t(x);
      // Blackens every other 32 x 32 square like a chessboard. A row of 32 black pixels then packs
      // into 4 bytes instead of 96, while the painted squares mostly need raw packets.
      if ((x / 32 + y / 32) % 2 == 0) std::fill_n(&rgb[pixel * 3], 3, 0);
    }
  }
  return rgb;
}

// Writes the low byte first whatever the machine's own byte order. Shifting the unsigned value
// keeps this well defined for negative input, such as the bits of -10.0f passed in by gridMd2.
void appendI32(Bytes& bytes, std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<unsigned char>(std::uint32_t(value) >> shift));
  }
}

// A rippled grid sheet of 50 x 21 vertices carrying 2000 triangles.
Bytes gridMd2() {
  // All offsets are worked out before anything is written, so the blocks below must be appended in
  // just this order and size: 17 header fields of 4 bytes (68), texture coordinates to 4268,
  // triangles to 28268, and one frame to 32508.
  const int columns = 50, rows = 21, vertices = columns * rows;
  const int triangles = 2 * (columns - 1) * (rows - 1) + 40;  // 1960 + 40 extra = 2000
  // A frame is 24 bytes of scale and translation, a 16-byte name and 4 bytes per vertex: 40 + 4 *
  // 1050 = 4240.
  const int frameSize = 40 + 4 * vertices;
  const int stOffset = 68, trisOffset = stOffset + 4 * vertices, framesOffset = trisOffset + 12 * triangles;
  Bytes file;
  // There are no skins and no GL commands, so those two blocks have no length and their offsets
  // simply coincide with the start of the texture coordinates and the end of the file.
  for (int field : {0x32504449, 8, 256, 256, frameSize, 0, vertices, vertices, triangles, 0, 1, 68, stOffset,
                    trisOffset, framesOffset, framesOffset + frameSize, framesOffset + frameSize}) {
    appendI32(file, field);
  }
  auto push16 = [&](int v) {
    file.insert(file.end(), {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF)});
  };
  for (int v = 0; v < vertices; ++v) {
    // The largest values are 49 * 5 = 245 and 20 * 12 = 240, inside the 256 x 256 skin size given
    // in the header.
    push16(v % columns * 5);
    push16(v / columns * 12);
  }
  auto pushTriangle = [&](int a, int b, int c) {
    // A triangle is three vertex indices followed by three texture coordinate indices. The same
    // numbers serve for both because the two tables were laid out in the same grid order.
    for (int i : {a, b, c, a, b, c}) push16(i);
  };
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      // Each grid cell is split along one diagonal. The first cell, v = 0, gives the triangles 0,
      // 1, 50 and 1, 51, 50.
      const int v = r * columns + c;
      pushTriangle(v, v + 1, v + columns);
      pushTriangle(v + 1, v + columns + 1, v + columns);
    }
  }
  // These repeat the first triangle of the first 40 cells in the top row, which brings the count
  // to the 2000 in the header without adding vertices.
  for (int extra = 0; extra < 40; ++extra) pushTriangle(extra, extra + 1, extra + columns);
  // Scale, then translation, as raw float bits; a plain conversion to int would turn 0.1 into 0.
  // The x byte 245 stands for 245 * 0.1 - 10 = 14.5.
  for (float f : {0.1f, 0.1f, 0.1f, -10.0f, -10.0f, 0.0f}) appendI32(file, std::bit_cast<std::int32_t>(f));
  file.insert(file.end(), 16, 'n');
  for (int v = 0; v < vertices; ++v) {
    // Positions are stored as single bytes, and 245 and 240 still fit. The height byte ripples
    // between 68 and 188, and the final zero is the index of the vertex normal.
    const int x = v % columns * 5, y = v / columns * 12;
    file.insert(file.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                             static_cast<unsigned char>(128 + 60 * std::sin(x * 0.1) * std::cos(y * 0.1)), 0});
  }
  return file;
}

// The benchmark's data directory with the three files, and the headless GL context.
struct Fixture {
  // These members are initialised before the constructor body runs, so the bytes are complete when
  // they are written out. They also stay in memory for the benchmarks that decode without reading
  // a file.
  Bytes jpeg = encodeJpeg(paintedRgb(1024, 1024), 1024, 1024);
  Bytes tga = encodeRunLengthTga(spriteRgb(512, 512), 512, 512);
  Bytes md2 = gridMd2();

  Fixture() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vs_asset_bench";
    // An existing directory is no error, and the files are rewritten on each run, so files left by
    // an earlier run are replaced.
    std::filesystem::create_directories(dir / "Pics");
    write(dir / "Pics/big.jpg", jpeg);
    write(dir / "Pics/sprite.tga", tga);
    write(dir / "Pics/ship.md2", md2);
    platform::setDataDirectory(dir.string());
    platform::DisplayConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 64;
    if (platform::openDisplay(config).failure != platform::DisplayFailure::None) std::abort();
  }
  static void write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

const Fixture& fixture() {
  // Built on the first call only. Benchmarks call this ahead of their timing loop, so encoding,
  // writing files and opening the display stay out of the figures.
  static const Fixture instance;
  return instance;
}

void BM_DecodeJpeg1024(benchmark::State& state) {
  const Bytes& file = fixture().jpeg;
  for (auto _ : state) benchmark::DoNotOptimize(decodeJpeg(file));
  state.SetLabel(std::to_string(file.size() / 1024) + " KiB file");
}
BENCHMARK(BM_DecodeJpeg1024)->Unit(benchmark::kMillisecond);

void BM_MipmapUpload1024(benchmark::State& state) {
  // Decoded once, ahead of the loop, so the loop times the mipmap build and upload alone.
  const DecodedImage image = *decodeJpeg(fixture().jpeg);
  Texture texture;
  glGenTextures(1, &texture.name);
  // uploadImage is not told which texture to fill, so the target has to be bound first.
  glBindTexture(GL_TEXTURE_2D, texture.name);
  for (auto _ : state) {
    uploadImage(image, GL_LINEAR, GL_LINEAR);
    // GL may queue work and return early; waiting here charges the upload to the iteration that
    // asked for it.
    glFinish();
  }
  releaseTexture(texture);
}
BENCHMARK(BM_MipmapUpload1024)->Unit(benchmark::kMillisecond);

void BM_LoadJpegTexture1024(benchmark::State& state) {
  // Called for its effects: the files, the data directory and the GL context must exist before the
  // loader runs.
  fixture();
  Texture texture;
  for (auto _ : state) {
    loadJpegTexture(texture, "Pics/big.jpg");
    glFinish();
  }
  releaseTexture(texture);
}
BENCHMARK(BM_LoadJpegTexture1024)->Unit(benchmark::kMillisecond);

void BM_DecodeRunLengthTga512(benchmark::State& state) {
  const Bytes& file = fixture().tga;
  for (auto _ : state) benchmark::DoNotOptimize(decodeTga(file));
  state.SetLabel(std::to_string(file.size() / 1024) + " KiB file");
}
BENCHMARK(BM_DecodeRunLengthTga512)->Unit(benchmark::kMillisecond);

void BM_LoadTgaTexture512(benchmark::State& state) {
  fixture();
  Texture texture;
  for (auto _ : state) {
    loadTgaTexture(texture, "Pics/sprite.tga");
    glFinish();
  }
  releaseTexture(texture);
}
BENCHMARK(BM_LoadTgaTexture512)->Unit(benchmark::kMillisecond);

void BM_LoadMd2Triangles2000(benchmark::State& state) {
  fixture();
  Md2Model model;
  for (auto _ : state) {
    loadMd2(model, "Pics/ship.md2");
    benchmark::DoNotOptimize(model.meshCount);
  }
  // The count comes from the loaded model rather than from the generator, so the label shows what
  // the loader really produced.
  state.SetLabel(std::to_string(model.mesh.faces.size()) + " triangles");
}
BENCHMARK(BM_LoadMd2Triangles2000)->Unit(benchmark::kMillisecond);

// The art that start-up and the first main-menu entry load, from a generated data directory
// named by VS_BENCH_DATA (skipped without one): with the argument 1 through the texture and
// model loaders, with 0 decoded only, which shows the share of the mipmap builds.
constexpr const char* kStartUpJpegs[] = {
    "Pics/vudariia.jpg",   "Pics/shield.jpg",      "Pics/b1.jpg",           "Pics/earth_main.jpg",
    "Pics/temp1.jpg",      "Pics/eagle.jpg",       "Pics/wasp.jpg",         "Pics/avenger.jpg",
    "Pics/merg.jpg",       "Pics/flipper.jpg",     "Pics/Stone-Cement.jpg", "Pics/arch_boss1.jpg",
    "Pics/arch_boss2.jpg", "Pics/lords_boss1.jpg", "Pics/earth_boss2.jpg",  "Pics/story1.jpg",
    "Pics/story2.jpg",     "Pics/story3.jpg",      "Pics/story4.jpg",       "Pics/story5.jpg",
    "Pics/story6.jpg",     "Pics/b1.jpg"};
constexpr const char* kStartUpTgas[] = {"Pics/sphere.tga",
                                        "Pics/particle.tga",
                                        "Pics/target.tga",
                                        "Pics/wide shot.tga",
                                        "Pics/arrow.tga",
                                        "Pics/ring.tga",
                                        "Pics/Arch Overlay/left_top.tga",
                                        "Pics/Arch Overlay/left_bottom.tga",
                                        "Pics/Arch Overlay/right_top.tga",
                                        "Pics/Arch Overlay/right_bottom.tga",
                                        "Pics/Arch Overlay/top_and_bottom.tga",
                                        "Pics/Arch Overlay/map_left.tga",
                                        "Pics/Arch Overlay/map_bottom.tga",
                                        "Pics/vs1font.tga",
                                        "Pics/small vsfont.tga",
                                        "Pics/title.tga"};
constexpr const char* kStartUpModels[] = {
    "Pics/earth_main.md2",  "Pics/temp1.md2",      "Pics/eagle.md2",   "Pics/wasp.md2",       "Pics/avenger.md2",
    "Pics/earth2.md2",      "Pics/merg.md2",       "Pics/flipper.md2", "Pics/asteroid1.md2",  "Pics/asteroid2.md2",
    "Pics/asteroid3.md2",   "Pics/asteroid4.md2",  "Pics/missile.md2", "Pics/arch_boss1.md2", "Pics/arch_boss2.md2",
    "Pics/lords_boss1.md2", "Pics/earth_boss2.md2"};

void BM_LoadStartUpArt(benchmark::State& state) {
  const char* data = std::getenv("VS_BENCH_DATA");
  if (data == nullptr) {
    state.SkipWithError("set VS_BENCH_DATA to a generated data directory");
    return;
  }
  fixture();
  // This must follow fixture(), whose first call sets its own directory and would overwrite this
  // one. Later calls to fixture() do not set it back.
  platform::setDataDirectory(data);
  const bool upload = state.range(0) == 1;
  // One texture for each list entry, 22 + 16 = 38. Pics/b1.jpg is listed twice, so it is loaded
  // twice into two separate textures.
  std::vector<Texture> textures(std::size(kStartUpJpegs) + std::size(kStartUpTgas));
  std::vector<Md2Model> models(std::size(kStartUpModels));
  for (auto _ : state) {
    // The index runs on from the JPEGs into the TGAs and starts again at 0 in each iteration, so
    // it stays within the vector.
    std::size_t next = 0;
    for (const char* path : kStartUpJpegs) {
      if (upload) {
        loadJpegTexture(textures[next++], path);
      } else {
        Bytes file;
        // The file is read inside the timed loop here too, so the decode-only figure still
        // includes reading from disk.
        platform::readDataFile(path, file, platform::DataKind::Image);
        benchmark::DoNotOptimize(decodeJpeg(file));
      }
    }
    for (const char* path : kStartUpTgas) {
      if (upload) {
        loadTgaTexture(textures[next++], path);
      } else {
        benchmark::DoNotOptimize(loadTga(path));
      }
    }
    // The models are loaded the same way for both arguments, so the difference between the two
    // results comes from the textures.
    for (std::size_t i = 0; i < models.size(); ++i) loadMd2(models[i], kStartUpModels[i]);
    glFinish();
  }
  for (Texture& texture : textures) releaseTexture(texture);
}
BENCHMARK(BM_LoadStartUpArt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
