/*
 * Numbers objects from a rising counter and clears their shared life token on destruction.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
int g_NextInstanceId = 1;
}

Object::Object() : m_Life(std::make_shared<LifeToken>()), m_InstanceId(g_NextInstanceId++) {}

Object::~Object() { m_Life->alive = false; }

}  // namespace engine
