// Builds every scene, level and template without waking it, and holds it to the rules that keep the game playable.
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "tools/check/Coverage.h"
#include "tools/check/Rules.h"

#include <iostream>
#include <set>

namespace check {
namespace {

using engine::Assets;

// Collects the files that a node builds in by "template" or "mixin", at any depth. It does not
// open the files it finds: CheckEverything runs it over each file, so the one set gathers what all
// of them nest.
void CollectNested(const Value& node, std::set<std::string>& nested) {
    for (const char* member : {"template", "mixin"}) {
        if (node[member].IsString()) nested.insert(node[member].AsString());
    }
    if (node.IsList()) {
        for (const Value& element : node.AsList()) CollectNested(element, nested);
    } else if (node.IsMap()) {
        for (const auto& member : node.AsMap()) CollectNested(member.value, nested);
    }
}

// Takes any string that starts with "Templates/", whatever member holds it, and unlike
// CollectNested follows it into the file it names.
void CollectNamedTemplates(const Value& node, std::set<std::string>& named) {
    if (node.IsString() && node.AsString().starts_with("Templates/")) {
        // Only a name that is new to the set is opened. As it goes in before its file is read, two
        // templates that name each other end the walk at the second meeting, and a shared one is
        // read once.
        if (named.insert(node.AsString()).second) {
            if (const auto nested = Assets::ReadJson(node.AsString())) CollectNamedTemplates(*nested, named);
        }
    } else if (node.IsList()) {
        for (const Value& element : node.AsList()) CollectNamedTemplates(element, named);
    } else if (node.IsMap()) {
        for (const auto& member : node.AsMap()) CollectNamedTemplates(member.value, named);
    }
}

/// Every template that the file names, in a field or as what it instances, and that those name in turn.
std::set<std::string> NamedTemplates(const std::string& path) {
    std::set<std::string> named;
    CollectNamedTemplates(Assets::ReadJson(path).value(), named);
    return named;
}

void CheckFile(const std::string& path, Report& report, Coverage& coverage) {
    SceneObject& root = engine::TreeBuilder::Build(Template::Load(path));
    if (path.starts_with("Levels/")) {
        CheckLevel(root, report);
        coverage.NoteLevel(root, NamedTemplates(path));
    } else {
        coverage.NoteOther(path, root);
    }
    if (path == "Scenes/MainGame") CheckGameScene(root, report);
    CheckSounds(root, report);
    CheckScreens(root, report);
    // Comes after all the checks, since they work on references into this tree.
    engine::DestroyImmediate(root);
    engine::FrameLoop::RunFrame();
}

Report CheckEverything() {
    std::vector<std::string> paths;
    for (const char* folder : {"Scenes", "Levels", "Templates"})
        std::ranges::copy(Assets::List(folder), std::back_inserter(paths));
    std::set<std::string> nested;
    // Every file is searched before the first is built, because one late in the list may nest one
    // that stands earlier.
    for (const std::string& path : paths) CollectNested(Assets::ReadJson(path).value(), nested);

    Report report;
    Coverage coverage;
    for (const std::string& path : paths) {
        // A piece of other files may refer to what only they have, and is built with them.
        if (nested.contains(path) && path.starts_with("Templates/")) continue;
        report.BeginFile(path);
        // An exception becomes a fault of the file being built or checked. The rest of that file's
        // checks are skipped, and the run goes on with the next file.
        try {
            CheckFile(path, report, coverage);
        } catch (const std::exception& error) {
            report.Require(false, error.what());
        }
    }
    // Only after the loop is it known what no level uses.
    coverage.Require(report);
    CheckRecipes(report);
    CheckAnimators(report);
    std::cout << Format("{0} files checked, {1} faults", paths.size(), report.Faults().size()) << std::endl;
    return report;
}

}  // namespace
}  // namespace check

int main() {
    return app::RunProgram("backblast-check", [] {
        const engine::Application application({.assets = engine::AssetSettings::Packaged()});
        app::RegisterAllComponents();
        const check::Report report = check::CheckEverything();
        for (const std::string& fault : report.Faults()) std::cout << fault << '\n';
        // The faults are printed before the throw, whose message says only that there are some.
        if (!report.Faults().empty()) throw std::runtime_error("the content has faults");
    });
}
