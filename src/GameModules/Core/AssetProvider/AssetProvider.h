#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Assets.h"
#include "Engine/Injection/Installer.h"

namespace Kestrune::Modules::Core::AssetProvider {

/// How an asset is held: data assets and templates by `Ref`, sprites and the like by `shared_ptr`.
template <class TAsset>
using Loaded =
    std::conditional_t<std::derived_from<TAsset, Engine::Object>, Engine::Ref<TAsset>, std::shared_ptr<TAsset>>;

/// Loads packaged assets by a key, a path without its extension. What is absent, or of another type, is null or left
/// out. The asynchronous forms are awaited, and hand over their result a frame later.
class IAssetProvider {
public:
    template <class TAsset>
    Loaded<TAsset> Load(std::string_view key) const {
        const std::vector<Loaded<TAsset>> assets = LoadFiles<TAsset>(FindFiles(key, false));
        return assets.empty() ? nullptr : assets.front();
    }

    /// At the key or anywhere below it.
    template <class TAsset>
    std::vector<Loaded<TAsset>> LoadAll(std::string_view key) const {
        return LoadFiles<TAsset>(FindFiles(key, true));
    }

    template <class TAsset>
    Engine::Routine LoadAsync(std::string key, std::function<void(Loaded<TAsset>)> receive) const {
        co_await Engine::NextFrame();
        receive(Load<TAsset>(key));
    }

    template <class TAsset>
    Engine::Routine LoadAllAsync(std::string key, std::function<void(std::vector<Loaded<TAsset>>)> receive) const {
        co_await Engine::NextFrame();
        receive(LoadAll<TAsset>(key));
    }

protected:
    ~IAssetProvider() = default;

private:
    /// Paths under the assets folder, in alphabetical order.
    virtual std::vector<std::string> FindFiles(std::string_view key, bool includeBelow) const = 0;

    template <class TAsset>
    static std::vector<Loaded<TAsset>> LoadFiles(const std::vector<std::string>& paths) {
        std::vector<Loaded<TAsset>> assets;
        for (const std::string& path : paths) {
            try {
                if constexpr (std::derived_from<TAsset, Engine::Object>)
                    assets.push_back(Engine::Assets::Load<TAsset>(path));
                else
                    assets.push_back(Engine::LoadResource<TAsset>(path));
            } catch (const Engine::DataError&) {  // it holds something else
            }
        }
        return assets;
    }
};

/// Its keys lie under assets/Resources.
class ResourcesAssetProvider final : public Engine::Object, public IAssetProvider {
    std::vector<std::string> FindFiles(std::string_view key, bool includeBelow) const override;
};

class AssetProviderInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override {
        container.Bind<IAssetProvider, ResourcesAssetProvider>();
    }
};

}
