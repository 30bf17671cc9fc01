#pragma once

class QtHost;
class Form1;

// Lets the host open the animation speed window and the help window over the
// main window. Each is built when it opens and gone when it closes.
void registerSpeedAndHelpWindows(QtHost &host, Form1 &form);
