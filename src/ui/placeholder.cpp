// The window's widgets live here.
