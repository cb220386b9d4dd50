#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/model/Mesh.h"

#include <map>
#include <string>

namespace engine {

struct ModelPart;

/// Colours by name. A value is "#RRGGBB", another name, or either with a brightness: "sand*0.8".
using ColorNames = std::map<std::string, std::string>;

/// Shaped parts merged into one mesh; docs/rendering.md describes the files. As a field it is a path, or in place.
class Model {
public:
    /// The vertices of the parts that name one bone. They are in that bone's own space.
    struct BoneRange {
        /// Empty for the parts that name none.
        std::string bone;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    const Mesh& GetMesh() const { return m_mesh; }
    const std::vector<BoneRange>& Bones() const { return m_bones; }

    /// The same model with some named colours replaced; made once for each set. Throws `AssetError` for a bad colour.
    Asset<Model> Recolored(const ColorNames& colors) const;

private:
    friend struct Codec<Model>;

    void Build(const ColorNames& colors, const LoadContext& context);

    std::shared_ptr<const ModelPart> m_root;
    Mesh m_mesh;
    std::vector<BoneRange> m_bones;
    mutable std::map<ColorNames, Asset<Model>> m_recolored;
};

template <>
struct Codec<Model> {
    static void Load(Model& target, const Value& value, const LoadContext& context);
};

}  // namespace engine
