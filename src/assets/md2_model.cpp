#include "assets/md2_model.h"

#include <vector>

#include "platform/data_files.h"
#include "platform/message_box.h"

namespace {

void reportModelFailure(const char* prefix, std::string_view path) {
  const std::string text = prefix + std::string(path) + "!";
  platform::showMessage("Error", text.c_str());
}

}  // namespace

bool loadMd2(Md2Model& model, std::string_view path, std::string_view skinPath) {
  model.meshCount = 0;
  model.mesh = Md2Mesh();
  model.skinFileName = std::string(skinPath.substr(0, kMaxSkinFileName));

  std::vector<unsigned char> file;
  if (!platform::readDataFile(path, file)) {
    reportModelFailure("Unable to find the file: ", path);
    return false;
  }
  std::optional<Md2Mesh> mesh = parseMd2(file);
  if (!mesh) {
    reportModelFailure("Invalid file format (Version not 8): ", path);
    return false;
  }
  model.mesh = std::move(*mesh);
  model.meshCount = 1;
  return true;
}

void drawMd2(const Md2Model& model) {
  if (model.meshCount == 0) return;
  const Md2Mesh& mesh = model.mesh;
  const bool textured = !mesh.texCoords.empty();
  glBegin(GL_TRIANGLES);
  for (const Md2Face& face : mesh.faces) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::size_t vertex = std::size_t(face.vertices[corner]);
      const Vec3& normal = mesh.normals[vertex];
      glNormal3f(-normal.x, -normal.y, -normal.z);
      if (textured) {
        const Vec2& uv = mesh.texCoords[std::size_t(face.texCoords[corner])];
        glTexCoord2f(uv.x, uv.y);
      }
      const Vec3& position = mesh.vertices[vertex];
      glVertex3f(position.x, position.y, position.z);
    }
  }
  glEnd();
}
