"""The stages of the asset build."""
