#pragma once
// App-level events: the window minimised or losing focus suspends the app, restoring resumes.

namespace engine {

enum class SystemEvent { ApplicationSuspend, ApplicationResume };

}  // namespace engine
