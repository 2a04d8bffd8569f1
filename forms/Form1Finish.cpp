#include "Form1.h"

void Form1::Command2_Click() {}
