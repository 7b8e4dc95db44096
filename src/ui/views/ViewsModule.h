#pragma once
// Makes the view components' operations reachable by name: the animation
// events that call them, Invoke, and SendMessage. Called once by the
// program's start-up and by tests.

void RegisterViewsMethods();
