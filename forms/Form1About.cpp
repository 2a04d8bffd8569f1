#include "Form1.h"

void Form1::mnuHelpAbout_Click() {}
