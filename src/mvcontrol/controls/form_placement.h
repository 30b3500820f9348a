// A form's position, size and state in its registry key.
#pragma once

#include "mvcontrol/controls/form.h"
#include "platform/registry.h"

namespace mv {

// Stores the form's present position where none is stored yet.
void SeedPlacement(const Form& form, const platform::RegistryKey& key);
// A value of the wrong type ends the placement there, which gives false.
bool LoadPlacement(Form& form, const platform::RegistryKey& key);
// Of a form that is showing. The position and size of the normal state outlast the other states.
void SavePlacement(const Form& form, const platform::RegistryKey& key);

} // namespace mv
