// render-videos ASSETS OUTPUT: renders every storyboard in ASSETS/Videos to an MP4 file in OUTPUT/Videos.
#include "engine/assets/Assets.h"
#include "tools/RenderAssets.h"
#include "tools/videos/VideoEncoder.h"

namespace {

/// "NAME.json" animates the drawing "NAME.svg.in", in which "{track}" stands for that track's value at the moment.
struct Storyboard {
    int width = 480;
    int height = 272;
    int picturesPerSecond = 24;
    float seconds = 1;
    std::map<std::string, engine::Curve> tracks;

    static void Describe(engine::Fields<Storyboard>& fields) {
        fields.Add("width", &Storyboard::width);
        fields.Add("height", &Storyboard::height);
        fields.Add("picturesPerSecond", &Storyboard::picturesPerSecond);
        fields.Add("seconds", &Storyboard::seconds);
        fields.Add("tracks", &Storyboard::tracks);
    }

    // The drawing is taken by value, so each picture starts from the untouched template with its
    // placeholders still in it. Text in braces that matches no track stays as it is.
    std::string Pose(std::string drawing, float second) const {
        for (const auto& [name, track] : tracks) {
            drawing = engine::ReplaceAll(drawing, "{" + name + "}", engine::FormatValue(track.Evaluate(second), "F3"));
        }
        return drawing;
    }
};

void Render(const std::string& path, const std::filesystem::path& output) {
    const std::filesystem::path file = output / (path + ".mp4");
    const auto board = engine::Assets::Load<Storyboard>(path);
    const std::string drawing = engine::Assets::ReadBytes(path + ".svg.in").value_or("");
    // The folder is made before the encoder is given a file inside it.
    std::filesystem::create_directories(file.parent_path());
    videos::VideoEncoder encoder(file, board->width, board->height, board->picturesPerSecond);
    const auto rate = static_cast<float>(board->picturesPerSecond);
    // One second at 24 pictures gives indices 0 to 23, so the last picture shows the moment 23/24
    // and the end itself is not drawn.
    for (int index = 0; index < engine::RoundToInt(board->seconds * rate); ++index) {
        const std::string svg = board->Pose(drawing, static_cast<float>(index) / rate);
        const std::optional<engine::Bitmap> picture = engine::Bitmap::Rasterize(svg, board->width, board->height);
        // The read above does not report a drawing it could not find, which is why the message
        // names both causes.
        if (!picture) throw std::runtime_error(path + ".svg.in is missing or malformed");
        encoder.Add(*picture);
    }
    // Comes after the last picture; an exception in the loop leaves without reaching it.
    encoder.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RenderAssets(argc, argv, "render-videos", "Videos", Render);
}
