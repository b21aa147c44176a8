#include "app/DesktopApp.h"
#include "app/TitleScene.h"

int main(int argc, char** argv) { return pellow::DesktopApp::Run(argc, argv, pellow::TitleScene::Start); }
