// A program that does nothing: only its library path is read.
int main() { return 0; }
