// The engine's everyday vocabulary, for the layers above it. The engine's own code includes what it needs instead.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/EventList.h"
#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"

using engine::Action;
using engine::Asset;
using engine::Color;
using engine::DateTime;
using engine::Event;
using engine::Format;
using engine::PerRun;
using engine::Quat;
using engine::Random;
using engine::Ref;
using engine::SceneObject;
using engine::Template;
using engine::Time;
using engine::TimeSpan;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using engine::Vec2;
using engine::Vec3;
