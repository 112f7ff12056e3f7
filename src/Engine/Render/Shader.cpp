/*
 * Loads a shader's source and turns its `#property` lines into uniforms, with their values kept as
 * defaults.
 */
#include "Engine/Render/Shader.h"

#include <sstream>

#include "Engine/Data/Assets.h"

namespace Engine {

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    auto shader = std::make_shared<Shader>();
    shader->_name = name;
    std::istringstream file(Assets::ReadFile("Shaders/" + name + ".glsl"));
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string directive, property, value;
        if (words >> directive >> property && directive == "#property" && std::getline(words, value)) {
            ReadValue(shader->_defaults, Json::Members{{property, Json::Parse(value)}});
            // One line replaces one line, so line numbers still match the file.
            line = "uniform vec4 " + property + ";";
        }
        shader->_source += line + '\n';
    }
    // A plain text search: the word counts even inside a GLSL comment.
    shader->_readsScene = shader->_source.find("uScene") != std::string::npos;
    return shader;
}

}
