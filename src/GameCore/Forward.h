/*
 * Declares, namespace by namespace, types that are defined elsewhere, and holds no code of its
 * own. A source file that calls into such a type, derives from it or needs its size must include
 * the real header as well, as CreatureLauncher.cpp does with ObstaclesCreator.h. Each name has to
 * stand in the very namespace of its definition; otherwise it declares a second, unrelated type
 * that stays incomplete.
 */
#pragma once

// The classes that the game's headers refer to without needing their definitions. A `Ref` or a reference to one of
// them needs only this file, which keeps the game's many mutual references from becoming mutual includes.

namespace Engine {
class Animator;
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class BackgroundInstantiation;
class Button;
class Camera;
class CameraAvoidance;
class CameraDriver;
class CameraNoise;
class CanvasGroup;
class Graphic;
class Image;
class Joystick;
class LayoutGroup;
class Light;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class Model;
class ParticleSystem;
// The keyword should match the one in the definition. The language accepts either, but the
// Microsoft ABI writes it into mangled names, so a mismatch can surface as a link error.
struct PhysicsMaterial;
class RectTransform;
class Rigidbody;
class SplineContainer;
class SplineInstantiate;
class Sprite;
class SpriteRenderer;
class Text;
class TimelinePlayer;
class TrailRenderer;
class Transform;
class TweenAnimation;
// Enough for GameTypes.h, where RegisterGameTypes takes the registry by reference; the calls to
// its Add templates need the full type.
class TypeRegistry;
class UIParticles;
class VirtualCamera;
}

namespace Fenwarrow::UI::CharacterUI {
class HoldButton;
}

namespace Kestrune::DeveloperUtilities {
class QAConsole;
}

namespace Kestrune::Modules::GameResources {
class IGameResourcesService;
}

namespace Kestrune::Modules::Levels {
class ILevelsService;
}

namespace Kestrune::Modules::SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Kestrune::Modules::SaveLoadSystem::Data {
struct SettingsSaveData;
}

namespace Kestrune::Modules::TimeService {
class ITimeService;
}

namespace Tolvane2::Audio {
class GlobalAudioPlayer;
class IGlobalAudioPlayer;
class SoundData;
}

namespace Tolvane2::Audio::DynamicAudioSources {
class FadingAudioSource;
}

namespace Tolvane2::CameraStuff {
class CameraController;
class ICameraController;
}

namespace Tolvane2::Core::AnalyticsAndAdvertisement {
class IGameAds;
class IGameAnalytics;
class IGameRemote;
}

namespace Tolvane2::Creatures {
// Enough for the launcher's event and handler signatures. Casting an Obstacle to a Creature, as
// the launcher's source does, needs the full class, because only that shows the base.
class Creature;
class CreatureDataType;
// The nested LauncherState cannot be named through this declaration; code that uses the state has
// to include CreatureLauncher.h.
class CreatureLauncher;
class CreaturePrefabsContainer;
}

namespace Tolvane2::Dialogs {
// DialogPlayer.h declares this class once more for itself, which the language allows any number of
// times.
class DialogData;
}

namespace Tolvane2::Displayer {
class BaseDisplayer;
class CanvasGroupDisplayer;
}

namespace Tolvane2::Level {
class FinishPoint;
class ITireRevive;
class KillChunkEnemiesService;
class TireLaunchRamp;
class TireLauncher;
class TireRevive;
}

namespace Tolvane2::Level::Chunks {
class ChunkEnterPoint;
class ChunkSavePoint;
class ILevelDataProvider;
class LevelChunksData;
class LevelDataProvider;
class LevelEnvironmentData;
class RoadChunk;
}

namespace Tolvane2::Level::Environment {
class EnvironmentDetector;
class TagImpactData;
}

namespace Tolvane2::Level::Obstacles {
class CreaturesSlowTimeDetector;
// CreatureLauncher holds this type and not ObstaclesCreator, so its header does not depend on the
// concrete creator.
class IObstaclesCreator;
class Obstacle;
class ObstaclesCreator;
class ObstaclesDetector;
}

namespace Tolvane2::Level::Road {
class IRoadCreator;
class IRoadLoader;
class IRoadProgression;
class RoadChunkGroup;
class RoadCreator;
class RoadLoader;
class RoadProgression;
}

namespace Tolvane2::Level::RoadAccidents {
// CreatureLauncher.h keeps just a Ref to it; the launcher's source includes the full header in
// order to subscribe to DetectedTire.
class TireTrigger;
}

namespace Tolvane2::PickUps {
class IPickUpCreator;
class PickUp;
class PickUpCreator;
class PickUpDetector;
class PickUpSpawnPoint;
}

namespace Tolvane2::SplinesGeneration {
class SplineMesh;
}

namespace Tolvane2::Tires {
class DistanceCalculator;
class ITireDistanceProgressService;
class Tire;
class TireCameraPoint;
class TireDistanceProgressService;
class TireMovement;
}

namespace Tolvane2::Tires::Properties {
class ITireIncomeService;
class ITireLifeService;
class TireIncomeService;
class TireLifeService;
class TireProperty;
}

namespace Tolvane2::UI {
class IGameInput;
class InterstitialTimerDisplay;
class JoystickInput;
class MainCanvas;
}

namespace Tolvane2::UI::DynamicVelocityLabels {
class DynamicTireLabels;
}

namespace Tolvane2::UI::End {
class AdditionalResultStarsDisplay;
class AnimatedCounter;
class CounterSound;
class GiftsAnimation;
class MultipliersDisplayAnimation;
class StarsFlyAnimation;
}

namespace Tolvane2::UI::LevelProgress {
class FullRoadProgress;
class TireRoadProgress;
}

namespace Tolvane2::UI::Offers {
class OfferDisplays;
}

namespace Tolvane2::UI::PopUp {
class IPopUpCreator;
class PopUpCreator;
}

namespace Tolvane2::UI::Settings {
class SettingsScreen;
}

namespace Tolvane2::UI::SpeechBubbles {
class ISpeechBubbleCreator;
// DialogPlayer.h can declare its event handler with a reference to this class; only calls such as
// ShowText and Hide need the definition.
class SpeechBubble;
class SpeechBubblesCreatorPooled;
}

namespace Tolvane2::UI::SpentResources {
class MovingDisplaysScreen;
}

namespace Tolvane2::UI::Tutorial {
class TutorialHandUI;
}

namespace Tolvane2::UI::UpgradeButtons {
class TireSetupButtons;
}

namespace Tolvane2::UI::Utility {
class SimpleMessageDisplay;
}

namespace Tolvane2::VFX {
class IInstancedParticlesPlayer;
class InstancedParticle;
class InstancedParticlesPlayer;
}
