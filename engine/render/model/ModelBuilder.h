#pragma once

#include "engine/render/model/ModelPart.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Palette.h"

namespace engine {

/// Turns parts into the triangles of one mesh.
class ModelBuilder {
public:
    /// `colors` replace those of the same names. Throws `AssetError` for what the parts name in vain.
    void Add(const ModelPart& root, const ColorNames& colors, const LoadContext& context);
    /// Orders the vertices by bone and the indices by material.
    void Finish(Mesh& mesh, std::vector<Model::BoneRange>& bones) const;

private:
    /// What a part takes over from the groups around it.
    struct Scope {
        Mat4 matrix{1};
        bool swapsSides = false;
        PartStyle style;
        Palette palette;
        int includeDepth = 0;
    };

    void AddPart(const ModelPart& part, const Scope& outer, const LoadContext& context);
    void AddIncluded(const ModelPart& part, Scope scope, const LoadContext& context);
    void AddShape(const ModelPart& part, Solid shape, const Scope& scope, const LoadContext& context);

    /// By bone, then by material.
    std::map<std::string, std::map<int, Mesh>> m_pieces;
    Noise m_noise{0};
    int m_shapeCount = 0;
};

}  // namespace engine
