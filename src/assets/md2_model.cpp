/*
 * Loads a model file into a mesh and draws it with immediate-mode OpenGL. File bytes pass through
 * parseMd2, and meshCount becomes 1 only once the mesh is stored, so drawing skips a model whose
 * read failed. Drawing indexes the arrays unchecked, relying on the parser's checks.
 */
#include "assets/md2_model.h"

#include <vector>

#include "platform/data_files.h"
#include "platform/message_box.h"

std::string readMd2(Md2Model& model, std::string_view path, std::string_view skinPath) {
  model.meshCount = 0;
  model.mesh = Md2Mesh();
  model.skinFileName = std::string(skinPath.substr(0, kMaxSkinFileName));

  const std::string name(path);
  std::vector<unsigned char> file;
  const platform::DataFileStatus read = platform::readDataFile(path, file, platform::DataKind::Model);
  // Tested before the general failure so that a missing file gets its own message.
  if (read.path.empty()) return "Unable to find the file: " + name + "!";
  if (!read) return "Unable to read the file: " + name + "! (" + read.failure + ")";
  std::string fault;
  std::optional<Md2Mesh> mesh = parseMd2(file, &fault);
  if (!mesh) return "Invalid file format (" + fault + "): " + name + "!";
  model.mesh = std::move(*mesh);
  model.meshCount = 1;
  return "";
}

void loadMd2(Md2Model& model, std::string_view path, std::string_view skinPath) {
  const std::string failure = readMd2(model, path, skinPath);
  if (!failure.empty()) platform::fatalError("Error", failure.c_str());
}

void drawMd2(const Md2Model& model) {
  if (model.meshCount == 0) return;
  const Md2Mesh& mesh = model.mesh;
  // The parser checks texture-coordinate indices only when the mesh has coordinates; without them
  // the face's indices must not be used.
  const bool textured = !mesh.texCoords.empty();
  glBegin(GL_TRIANGLES);
  for (const Md2Face& face : mesh.faces) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::size_t vertex = std::size_t(face.vertices[corner]);
      const Vec3& normal = mesh.normals[vertex];
      // computeNormals stores -S / |S|, so negating sends the direction of the summed face
      // vectors, S.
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
