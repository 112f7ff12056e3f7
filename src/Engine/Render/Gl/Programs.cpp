/*
 * Compiles the variants of a shader and sets up the one that a material and pass ask for. `Use`
 * keeps a list of programs on the shader itself, binds the material's texture and looks for a
 * program with the same keywords, pass and presence of a texture, compiling one if none fits. That
 * program then sends the properties whose values have changed. Programs that failed to link stay
 * in the list, so they are neither compiled nor reported again.
 */
#include "Engine/Render/Gl/Programs.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Assets.h"
#include "Engine/Render/Gl/GlObjects.h"
#include "Engine/Render/Shader.h"

namespace Engine::Gl {
namespace {

/// One variant of a shader, compiled.
class Program {
public:
    Program(const Material& material, Pass pass)
        : _keywords(material.Keywords()), _pass(pass), _hasTexture(material.GetTexture()) {
        const Shader& shader = *material.GetShader();
        const std::string source = Defines() + Assets::ReadFile("Shaders/Common.glsl") + "#line 1\n" + shader.Source();
        std::string messages = AddStage(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + source);
        messages += AddStage(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + source);
        glLinkProgram(_name);
        // A linked program no longer needs its stages; detaching them lets the driver free them.
        ReleaseStages();
        glGetProgramiv(_name, GL_LINK_STATUS, &_isLinked);
        if (!_isLinked) {
            Log::Error("Shaders/{}.glsl: {}{}", shader.Name(), messages, Messages(glGetProgramInfoLog, _name));
            return;
        }
        glUseProgram(_name);
        // `glUniform1i` acts on the program in use, so `glUseProgram` comes first. The unit never
        // changes, so it is set only here.
        glUniform1i(glGetUniformLocation(_name, "uShadowMap"), SHADOW_MAP_UNIT);
        // Only properties with a default in the shader are ever sent, and only those this variant
        // really uses: the others have location -1.
        for (const PropertyBlock::Property& property : shader.Defaults().All())
            if (const GLint location = glGetUniformLocation(_name, property.name.c_str()); location >= 0)
                _inputs.push_back({property.name, location});
    }
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Keywords are compared as a sequence, so the same ones in another order count as another
    // variant.
    bool Fits(const Material& material, Pass pass) const {
        return pass == _pass && _hasTexture == (material.GetTexture() != nullptr) && _keywords == material.Keywords();
    }

    bool Use(const Material& material, const PropertyBlock* overrides) {
        if (!_isLinked) return false;
        glUseProgram(_name);
        for (Input& input : _inputs) {
            const Vector4* overridden = overrides ? overrides->Find(input.name) : nullptr;
            const Vector4 value = overridden ? *overridden : material.GetVector(input.name);
            // A program keeps its uniforms between uses, so a value equal to the last one sent is
            // left out. Uniforms start at zero after linking, as `value` does, so this holds for
            // the first use too. Every property is sent as four floats.
            if (std::exchange(input.value, value) != value) glUniform4fv(input.location, 1, &value.x);
        }
        return true;
    }

private:
    struct Input {
        std::string name;
        GLint location = 0;
        Vector4 value{};
    };

    std::string Defines() const {
        std::string defines;
        for (const std::string& keyword : _keywords) defines += "#define " + keyword + '\n';
        if (_hasTexture) defines += "#define HAS_TEXTURE\n";
        if (_pass == Pass::ReceivingShadows) defines += "#define RECEIVING_SHADOWS\n";
        if (_pass == Pass::CastingShadows) defines += "#define CASTING_SHADOWS\n";
        return defines;
    }

    /// Returns the compiler's messages.
    std::string AddStage(GLenum type, const std::string& source) const {
        // The stage is only marked for deletion while it is attached, so its log can still be read
        // at the end.
        const GLuint stage = glCreateShader(type);
        const char* text = source.c_str();
        glShaderSource(stage, 1, &text, nullptr);
        glCompileShader(stage);
        glAttachShader(_name, stage);
        glDeleteShader(stage);  // once it is detached
        return Messages(glGetShaderInfoLog, stage);
    }

    void ReleaseStages() const {
        std::array<GLuint, 2> stages{};
        glGetAttachedShaders(_name, stages.size(), nullptr, stages.data());
        for (const GLuint stage : stages) glDetachShader(_name, stage);
    }

    static std::string Messages(decltype(&glGetShaderInfoLog) read, GLuint name) {
        // Longer messages are cut to fit; the zeroed array keeps the text terminated even if
        // nothing is written.
        std::array<char, 2048> text{};
        read(name, static_cast<GLsizei>(text.size()), nullptr, text.data());
        return text.data();
    }

    std::vector<std::string> _keywords;
    Pass _pass;
    bool _hasTexture;
    GLuint _name = glCreateProgram();
    GLint _isLinked = 0;
    std::vector<Input> _inputs;
};

// The programs are held by pointer, so a reference from `For` stays valid when the list grows.
struct Variants final : DeviceCopy {
    Program& For(const Material& material, Pass pass) {
        for (const std::unique_ptr<Program>& program : programs)
            if (program->Fits(material, pass)) return *program;
        return *programs.emplace_back(std::make_unique<Program>(material, pass));
    }

    std::vector<std::unique_ptr<Program>> programs;
};

}

bool Use(const Material& material, Pass pass, const PropertyBlock* overrides) {
    if (!material.GetShader()) return false;
    // Taken by reference, so that the new list is stored on the shader and shared by all its
    // materials.
    std::shared_ptr<DeviceCopy>& variants = material.GetShader()->OnDevice();
    if (!variants) variants = std::make_shared<Variants>();
    if (material.GetTexture()) Bind(*material.GetTexture());
    return static_cast<Variants&>(*variants).For(material, pass).Use(material, overrides);
}

void SetBlend(BlendMode blend) {
    SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}
