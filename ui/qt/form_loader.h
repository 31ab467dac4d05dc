#pragma once

class QIODevice;
class QWidget;

// Reads a Qt Designer description into an existing window: the window takes
// the description's own properties, its components become the window's
// children in stored order, and the stored tab order is applied.
void LoadStoredDescription(QIODevice& description, QWidget* window);
