// The workshop's side of the exchange with the design program that started it: the registered
// messages it answers with, and the closing dialogue.
#pragma once

namespace workshop {

// Registers "WORKBENCH CLOSING", "WORKBENCH CLOSING WITH NO UPDATE" and "WORKBENCH CLOSE NOW WITH
// NO UPDATE" once per process.
void RegisterWorkbenchMessages();

// Broadcasts that the workshop closes with the object written back (updated) or without; nothing
// in a run without a host or before the messages are registered.
void AnswerHost(bool updated);

} // namespace workshop
