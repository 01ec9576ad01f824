"""The Story Frames art, one module per level plus the shared drawing kit (base)."""
